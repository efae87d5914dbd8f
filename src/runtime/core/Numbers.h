#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

// NaN and huge reals are ordinary data in this client, so every cut to an integer and every reading of a text goes
// through these helpers; none of them has undefined behaviour for any input.

namespace quarn {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double MaxReal = std::numeric_limits<double>::max();
inline constexpr int MaxInt = std::numeric_limits<int>::max();

/// Cuts toward zero. NaN gives 0, and what does not fit saturates.
int toInt(double value);
std::int64_t toInt64(double value);

inline double zeroIfNaN(double value)
{
    return std::isnan(value) ? 0 : value;
}

/// The nearest whole number, halves toward positive infinity. What is not finite passes unchanged.
double roundHalfUp(double value);

/// Reads a whole text as a decimal or "0x" number. Blanks around it are ignored, the empty text is 0, all else NaN.
double parseNumber(std::string_view text);

} // namespace quarn
