/*
 * Trims spaces, tests for blank text and fills markers in a template. Values of either text form
 * pass through getString, so wire values and plain strings are treated alike.
 */
#include "framework/utils/StringUtils.h"

#include "runtime/core/Value.h"

#include <algorithm>

namespace quarn {

std::string StringUtils::trimLeft(std::string_view str)
{
    // A text of spaces only gives npos, which substr would reject; the minimum turns it into an
    // empty result.
    return std::string(str.substr(std::min(str.find_first_not_of(' '), str.size())));
}

std::string StringUtils::trimRight(std::string_view str)
{
    // Here npos plus 1 wraps to 0, which also gives an empty text.
    return std::string(str.substr(0, str.find_last_not_of(' ') + 1));
}

bool StringUtils::isEmpty(const Any& value)
{
    const Value* wire = value.as<Value>();
    const bool isText = wire ? wire->isText() : value.as<std::string>() != nullptr;
    return !isText || trimLeft(getString(value)).empty();
}

std::string StringUtils::getString(const Any& value)
{
    const Value* wire = value.as<Value>();
    return wire ? wire->text() : value.toString();
}

std::string StringUtils::fill(std::string_view str, std::string_view marker, const std::vector<std::string>& args)
{
    const std::vector<std::string> pieces = split(str, marker);
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += pieces[i];
        // Markers without an argument vanish. "a#b" with the marker "#" and the arguments 1 and 2
        // gives "a1b2".
        if (i < args.size())
            text += args[i];
    }
    return text;
}

} // namespace quarn
