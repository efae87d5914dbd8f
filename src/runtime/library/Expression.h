#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quarn {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{...}" of a layout attribute by a variable's text, by the result of arithmetic on numbers and
/// variables (+ - * / % and brackets; "//" divides and rounds down, "#text" counts characters), or by 1 or 0 for
/// "variable == word". Throws an `Error` for anything else.
std::string substitute(std::string_view text, const Variables& variables);

} // namespace quarn
