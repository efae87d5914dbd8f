#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. Every text in the client is UTF-8.

namespace quarn {

/// The shortest decimal that reads back as the same number, never with an exponent; "NaN", "Infinity", "-Infinity".
std::string toText(double value);

template<std::integral T>
std::string toText(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else
        return std::to_string(value);
}

inline std::string toText(std::string_view text)
{
    return std::string(text);
}

/// The number with exactly so many decimals.
std::string toFixed(double value, int decimals);

/// Joins the text forms of its arguments: `concat("Lv:", level)`.
template<class... Pieces>
std::string concat(const Pieces&... pieces)
{
    std::string text;
    ((text += toText(pieces)), ...);
    return text;
}

/// The pieces between the separators, empty ones included; always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Without the spaces, tabs and line breaks at both ends.
std::string_view trimWhitespace(std::string_view text);

/// With the ASCII capitals made small.
std::string toLower(std::string_view text);

/// The characters of a text. Each byte that is not part of a valid sequence, and each NUL, reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The text itself when it is valid, else the text with U+FFFD for each bad byte.
std::string sanitizeUtf8(std::string_view text);

} // namespace quarn
