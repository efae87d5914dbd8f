#pragma once

#include "sandbox/rules/Fight.h"

// The pirates' lairs, five to each page of the nebula map. They are never stored: every raid meets a fresh band.

namespace quarn::sandbox {

inline constexpr int NebulaPages = 14;
inline constexpr int LairsPerPage = 5;
inline constexpr Count FreeRaids = 20;
inline constexpr Count PaidRaids = 30;

/// The y of its place is its strength, and picks its picture.
Place lairPlace(int page, int index);
bool isLair(const Place& place);
std::string lairName(const Place& place);
/// The nation in whose space a lair or a nebula lies.
int nationAt(const Place& place);
/// The pirates' chief and fleet.
Commander lairChief(const Place& place);
Units lairFleet(const Place& place);

/// The report of a raid that the commander is said to have flown; another for every `index`.
Report pastRaid(World& world, const Commander& commander, int index);
Time pastRaidTime(const World& world, int index);

} // namespace quarn::sandbox
