#pragma once

#include "framework/utils/Any.h"

namespace quarn {

/// Text helpers for input checks. Only the space counts as a blank: tabs and line breaks stay.
class StringUtils {
public:
    static std::string trimLeft(std::string_view str);
    static std::string trimRight(std::string_view str);
    static std::string trim(std::string_view str) { return trimLeft(trimRight(str)); }

    /// True for a text of blanks only, and for whatever is no text.
    static bool isEmpty(const Any& value);
    static std::string getString(const Any& value);

    /// Splits `str` at each marker and puts argument i after piece i.
    template<class... Args>
    static std::string replaceText(std::string_view str, std::string_view marker, const Args&... args)
    {
        return fill(str, marker, {getString(args)...});
    }

private:
    static std::string fill(std::string_view str, std::string_view marker, const std::vector<std::string>& args);
};

} // namespace quarn
