#include "runtime/core/Numbers.h"

#include "runtime/core/Strings.h"

#include <charconv>
#include <cmath>

namespace quarn {

namespace {

template<class Integer>
Integer saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

} // namespace

int toInt(double value)
{
    return saturate<int>(value);
}

std::int64_t toInt64(double value)
{
    return saturate<std::int64_t>(value);
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

double parseNumber(std::string_view text)
{
    text = trimWhitespace(text);
    if (text.empty())
        return 0;

    const double sign = text.front() == '-' ? -1 : 1;
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * Infinity;

    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    const std::string_view starts = hex ? "0123456789abcdefABCDEF" : "0123456789.";
    if (text.empty() || starts.find(text.front()) == std::string_view::npos)
        return NaN;

    double value = 0;
    const char* end = text.data() + text.size();
    const auto read =
        std::from_chars(text.data(), end, value, hex ? std::chars_format::hex : std::chars_format::general);
    if (read.ptr != end)
        return NaN;
    if (read.ec == std::errc::result_out_of_range)
        value = text.find('-') == std::string_view::npos ? Infinity : 0;
    return sign * value;
}

} // namespace quarn
