#pragma once

#include "gamedata/Facilities.h"
#include "sandbox/world/World.h"

// What the levels of buildings and technologies cost and bring.

namespace quarn::sandbox {

/// A building or technology, or a batch of ships or defences, with the level to reach or the units to make.
struct Order {
    Job::Kind kind;
    int facility;
    Count amount;

    bool isLeveled() const { return kind == Job::Kind::Building || kind == Job::Kind::Tech; }
};

/// Refuses an id outside the catalogue.
const gamedata::FacilityRow& rowOf(Job::Kind kind, int facility);
int levelOf(const Commander& commander, const Planet& planet, Job::Kind kind, int facility);
int topLevel(Job::Kind kind, int facility);

/// Nothing for a level above the top.
Resources costOf(const Order& order);
Count secondsFor(const Order& order, const Planet& planet);
/// A few words for the level table.
std::string effectOf(const Order& order);

bool meetsRequirements(World& world, const Planet& planet, const gamedata::FacilityRow& row);

} // namespace quarn::sandbox
