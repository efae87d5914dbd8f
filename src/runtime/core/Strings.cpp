#include "runtime/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quarn {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isCharacter(char32_t code)
{
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Reads the character at `position` and moves past it. A bad byte gives 0 and is skipped alone.
char32_t readCharacter(std::string_view text, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;

    const std::size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || position + following > text.size())
        return 0;
    char32_t code = lead & (0x3F >> following);
    for (std::size_t i = 0; i < following; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    static constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
    if (code < Smallest[following] || !isCharacter(code))
        return 0;
    position += following;
    return code;
}

} // namespace

std::string toText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";
    std::array<char, 400> buffer; // the longest real has some 330 digits
    const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
    return {buffer.begin(), written.ptr};
}

std::string toFixed(double value, int decimals)
{
    return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : toText(value);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t found = 0;
    while (!separator.empty() && (found = text.find(separator)) != std::string_view::npos) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return join(split(text, from), to);
}

std::string_view trimWhitespace(std::string_view text)
{
    constexpr std::string_view Whitespace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Whitespace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Whitespace) - first + 1);
}

std::string toLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = readCharacter(text, position);
        characters += code ? code : Replacement;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code))
            code = Replacement;
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        static constexpr std::array<unsigned, 4> Lead{0x00, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(Lead[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return text;
}

std::string sanitizeUtf8(std::string_view text)
{
    for (std::size_t position = 0; position < text.size();) {
        if (readCharacter(text, position) == 0)
            return encodeUtf8(decodeUtf8(text));
    }
    return std::string(text);
}

} // namespace quarn
