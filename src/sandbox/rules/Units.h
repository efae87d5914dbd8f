#pragma once

#include "gamedata/Facilities.h"
#include "gamedata/Levels.h"
#include "sandbox/world/World.h"

// The figures of ships and defences, and arithmetic on groups of them.

namespace quarn::sandbox {

constexpr bool isShip(Unit unit)
{
    return unit < ShipKinds;
}

constexpr gamedata::ArmyKind kindOf(Unit unit)
{
    return isShip(unit) ? gamedata::ArmyKind::Fleet : gamedata::ArmyKind::Guard;
}

/// The id within its own catalogue.
constexpr int idOf(Unit unit)
{
    return isShip(unit) ? unit : unit - ShipKinds;
}

/// Refuses an id outside the catalogue.
Unit unitOf(gamedata::ArmyKind kind, int id);
const gamedata::FacilityRow& rowOf(Unit unit);

Refit refitOf(const Commander& commander, Unit unit);
const gamedata::LevelRow& figuresOf(const Commander& commander, Unit unit);
Resources unitCost(Unit unit);
Resources worthOf(const Units& units);
double capacityOf(const Commander& commander, const Units& units);

Count countOf(const Units& units, Unit unit);
void addUnits(Units& units, const Units& more);
/// Refuses when there are too few. A type that runs out leaves the group.
void takeUnits(Units& units, const Units& taken);

} // namespace quarn::sandbox
