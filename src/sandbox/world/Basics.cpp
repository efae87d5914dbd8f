/*
 * Implements the arithmetic behind the world's small values: moments as text, days and countdowns,
 * places read from text, resource limits and dice. Times are in milliseconds, and the two calendar
 * functions share one fixed zone offset.
 */
#include "sandbox/world/Basics.h"

#include "runtime/core/Numbers.h"

#include <ctime>

namespace quarn::sandbox {

namespace {

constexpr Time ZoneOffset = 8 * Hour;

} // namespace

std::string timeText(Time moment)
{
    if (moment == 0)
        return "0000-00-00 00:00:00";
    // The offset is added first and the result read as UTC, so the machine's own time zone has no
    // effect.
    const std::time_t seconds = (moment + ZoneOffset) / Second;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", &fields)};
}

int dayOf(Time moment)
{
    return static_cast<int>((moment + ZoneOffset) / Day);
}

Count secondsUntil(Time moment, Time now)
{
    // Rounds up: 1 ms left gives 1, and 1001 ms give 2.
    return moment > now ? (moment - now + Second - 1) / Second : 0;
}

Place Place::parse(std::string_view text)
{
    const std::vector<std::string> pieces = split(text, ":");
    if (pieces.size() != 3)
        return {};
    return {toInt(parseNumber(pieces[0])), toInt(parseNumber(pieces[1])), toInt(parseNumber(pieces[2]))};
}

Resources Resources::within(const Resources& limit) const
{
    Resources held;
    for (int kind = 0; kind < Kinds; ++kind)
        held[kind] = std::max(0.0, std::min((*this)[kind], limit[kind]));
    return held;
}

std::string Resources::text() const
{
    constexpr const char* Names[] = {"金属 ", "晶体 ", "核能 "};
    std::vector<std::string> pieces;
    for (int kind = 0; kind < Kinds; ++kind) {
        if ((*this)[kind] >= 1)
            pieces.push_back(concat(Names[kind], std::floor((*this)[kind])));
    }
    return pieces.empty() ? "资源 0" : join(pieces, "、");
}

int Dice::between(int low, int high)
{
    // SplitMix64
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // `high` must not be below `low`: with `high` equal to `low` - 1, as when picking from an
    // empty range, the divisor is 0.
    return low + static_cast<int>((bits ^ bits >> 31) % static_cast<std::uint64_t>(high - low + 1));
}

} // namespace quarn::sandbox
