/*
 * Keeps a colour as 0xRRGGBB with its alpha apart, and hands out the channels as fractions: for
 * 0xFF8000 red is 1 and green about 0.5.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarn {

struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;

    static constexpr Color transparent() { return {0, 0}; }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    double red() const { return (rgb >> 16 & 0xFF) / 255.0; }
    double green() const { return (rgb >> 8 & 0xFF) / 255.0; }
    double blue() const { return (rgb & 0xFF) / 255.0; }

    bool operator==(const Color&) const = default;
};

} // namespace quarn
