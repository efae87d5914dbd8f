#pragma once

#include "gamedata/FacilityIDs.h"
#include "sandbox/world/Basics.h"

#include <array>
#include <map>
#include <vector>

namespace quarn::sandbox {

inline constexpr int BuildingKinds = gamedata::Building_Terraformer + 1;
inline constexpr int TechKinds = gamedata::Tech_gravi + 1;
inline constexpr int ShipKinds = gamedata::Fleet_Deathstar + 1;
inline constexpr int GuardKinds = gamedata::Guard_Disturbing + 1;

/// Ships and defences share one numbering: a ship's id, or `guardUnit` of a defence's.
using Unit = int;
using Units = std::map<Unit, Count>;

constexpr Unit guardUnit(int id)
{
    return ShipKinds + id;
}

/// An order under construction.
struct Job {
    /// The values are the wire's.
    enum class Kind { Guard, Fleet, Building, Tech };

    int id = 0;
    Kind kind = Kind::Guard;
    int facility = 0;
    /// The level being reached, or the units ordered.
    Count amount = 0;
    Resources paid;
    Time dueAt = 0;
    QUARN_STORED(id, kind, facility, amount, paid, dueAt)
};

struct Planet {
    static constexpr int Types = 22;

    Place place;
    std::string name;
    /// Empty on an NPC planet.
    std::string owner;
    int type = 0;
    int land = 0;
    bool hasMoon = false;
    /// Stock and population are those of `producedAt`: see `produce`.
    Resources stock;
    double population = 0;
    Time producedAt = 0;
    Resources ruins;
    std::array<int, BuildingKinds> buildings{};
    Units units;
    std::vector<Job> jobs;
    /// When the owner's client last started counting the jobs down.
    Time jobsShownAt = 0;
    Time shieldedUntil = 0;
    Time renamedAt = 0;
    Time movedAt = 0;
    Time searchedAt = 0;
    QUARN_STORED(place, name, owner, type, land, hasMoon, stock, population, producedAt, ruins, buildings, units, jobs,
                 jobsShownAt, shieldedUntil, renamedAt, movedAt, searchedAt)
};

} // namespace quarn::sandbox
