#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "sandbox/world/Stored.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

// The small values that the world is made of.

namespace quarn::sandbox {

using Count = std::int64_t;

/// Milliseconds; as a moment, since 1970.
using Time = std::int64_t;
inline constexpr Time Second = 1000;
inline constexpr Time Minute = 60 * Second;
inline constexpr Time Hour = 60 * Minute;
inline constexpr Time Day = 24 * Hour;

/// "2030-01-31 20:15:00" in Beijing time, and all zeros for the moment 0.
std::string timeText(Time moment);
/// The number of the calendar day, in the same zone.
int dayOf(Time moment);
/// Whole seconds, rounded up; 0 once the moment has come.
Count secondsUntil(Time moment, Time now);

/// A call is refused. The text is a sentence for the player.
class Refusal : public Error {
public:
    using Error::Error;
};

inline void require(bool condition, std::string_view refusal)
{
    if (!condition)
        throw Refusal(std::string(refusal));
}

/// The first item whose `member` has the value, or null.
template<class Range, class Member, class Key>
auto* findBy(Range& items, Member member, const Key& value)
{
    auto found = items.begin();
    while (found != items.end() && !((*found).*member == value))
        ++found;
    return found == items.end() ? nullptr : &*found;
}

template<class T>
T& required(T* item, std::string_view refusal)
{
    if (!item)
        throw Refusal(std::string(refusal));
    return *item;
}

/// Drops the oldest items of a list that grows at its end.
template<class List>
void keepNewest(List& items, std::size_t count)
{
    while (items.size() > count)
        items.erase(items.begin());
}

/// Galaxy, system and slot. Galaxy 0 is the space of the nebulae and pirates.
struct Place {
    static constexpr int Galaxies = 99;
    static constexpr int Systems = 999;
    static constexpr int Slots = 8;

    int x = 0;
    int y = 0;
    int z = 0;
    QUARN_STORED(x, y, z)

    /// What is not "x:y:z" gives 0:0:0.
    static Place parse(std::string_view text);
    std::string text() const { return concat(x, ':', y, ':', z); }
    bool isInGalaxy() const { return x >= 1 && x <= Galaxies && y >= 1 && y <= Systems && z >= 1 && z <= Slots; }
    bool operator==(const Place&) const = default;
};

struct Resources {
    static constexpr int Kinds = 3;

    double metal = 0;
    double crystal = 0;
    double hh = 0;
    QUARN_STORED(metal, crystal, hh)

    double& operator[](int kind) { return kind == 0 ? metal : kind == 1 ? crystal : hh; }
    double operator[](int kind) const { return kind == 0 ? metal : kind == 1 ? crystal : hh; }
    Resources operator+(const Resources& o) const { return {metal + o.metal, crystal + o.crystal, hh + o.hh}; }
    Resources operator*(double factor) const { return {metal * factor, crystal * factor, hh * factor}; }
    Resources& operator+=(const Resources& other) { return *this = *this + other; }
    Resources& operator-=(const Resources& other) { return *this += other * -1; }

    double total() const { return metal + crystal + hh; }
    Resources floored() const { return {std::floor(metal), std::floor(crystal), std::floor(hh)}; }
    /// Each kind held between 0 and the limit's.
    Resources within(const Resources& limit) const;
    /// "金属 10、晶体 5", without the kinds that are 0.
    std::string text() const;
};

/// The world's source of chance. It is saved, so a restart does not roll again what has been rolled.
struct Dice {
    std::uint64_t state = 0;
    QUARN_STORED(state)

    /// Uniform from `low` to `high`, both included.
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }

    template<class Range>
    auto pick(const Range& choices)
    {
        return *(std::begin(choices) + between(0, static_cast<int>(std::size(choices)) - 1));
    }
};

} // namespace quarn::sandbox
