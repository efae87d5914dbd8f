#pragma once

#include "gamedata/FacilityIDs.h"
#include "gamedata/Parts.h"
#include "gamedata/ShortList.h"

#include <span>

/// The level table: the figures of every ship and defence at every level, and what each refit costs.
namespace quarn::gamedata {

inline constexpr int NoNation = 0;
inline constexpr std::size_t RefitSlots = 4;

/// From some level on most warships branch: each level then has one row for each nation that builds it.
struct LevelRow {
    int level;
    int nation; ///< 1 or 2 on a branch, otherwise `NoNation`.
    int hp;
    int shield;
    int attack;
    int loadAmount;
    int speed;
    int hh;                                 ///< Nuclear energy used in flight.
    ShortList<PartCount, RefitSlots> refit; ///< The cost of reaching this level; empty at level 0.
};

/// The rows of one type by level, then by nation. Empty for an unknown type.
std::span<const LevelRow> levels(ArmyKind kind, int id);

/// The nation matters only on a branch. Null where the table has no such row.
const LevelRow* findLevel(ArmyKind kind, int id, int level, int nation);

/// Five levels share a name and a picture: levels 0 to 5 are tier 0, 6 to 10 tier 1, and so on.
constexpr int tierOf(int level)
{
    return level > 0 ? (level - 1) / 5 : 0;
}

} // namespace quarn::gamedata
