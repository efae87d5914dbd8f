#pragma once

#include <array>
#include <string_view>

/// The legion medals and the insurance plans, both priced in star cores.
namespace quarn::gamedata {

struct MedalRow {
    int id;
    std::string_view textID;
    int points;
    int price;
};

inline constexpr std::array<MedalRow, 4> Medals = {{
    {1101, "Medal.XIANFENG", 20, 20},
    {1102, "Medal.YINGYONG", 50, 50},
    {1103, "Medal.BAIJIN", 100, 100},
    {1104, "Medal.WANGZHE", 300, 300},
}};

/// A claim limit that follows the commander's level: see `claimLimitAtLevel`.
inline constexpr int LimitByLevel = -1;

struct InsuranceRow {
    int limit; ///< The most that a claim pays of each resource.
    int price;
    std::string_view validityTextID;
};

/// Indexed by plan number.
inline constexpr std::array<InsuranceRow, 6> InsurancePlans = {{
    {LimitByLevel, 100, "Insurance.VAILDDATE0"},
    {330'000, 1000, "Insurance.VAILDDATE1"},
    {3'300'000, 2000, "Insurance.VAILDDATE1"},
    {33'000'000, 3000, "Insurance.VAILDDATE1"},
    {330'000'000, 5000, "Insurance.VAILDDATE1"},
    {600'000'000, 10000, "Insurance.VAILDDATE1"},
}};

constexpr double claimLimitAtLevel(int level)
{
    if (level <= 15)
        return level * 50'000.0;
    if (level <= 25)
        return level * 200'000.0;
    if (level <= 35)
        return level * 800'000.0;
    return level * 3'200'000.0;
}

} // namespace quarn::gamedata
