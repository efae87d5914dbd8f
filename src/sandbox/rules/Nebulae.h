#pragma once

#include "sandbox/world/World.h"

// The war for a nebula goes round: bidding, mustering, battle, mining. A state that was seeded waits for a player.

namespace quarn::sandbox {

inline constexpr Time RoundInterval = 20 * Second;
/// How long bidding or mustering goes on after a player's bid or fleet.
inline constexpr Time LastCall = Minute;

/// A nebula in the state that its page starts in. The world must have its legions.
void addNebula(World& world, int page);
/// Refuses a place that has none.
Nebula& nebulaAt(World& world, const Place& place);
std::string nebulaName(const Place& place);
/// Which resource is mined there, how much more than a ship's hold in percent, and the holder's bonus on reputation.
int minedResource(const Nebula& nebula);
int miningBonus(const Nebula& nebula);
int reputationBonus(const Nebula& nebula);

/// The entry of an ended battle in the list of reports.
Report reportOf(const NebulaBattle& battle);

/// Moves a nebula on whose time is due.
void advanceNebula(World& world, Nebula& nebula);
/// Puts neighbours in the place of a legion that disbands.
void withdrawLegion(World& world, int legion);

} // namespace quarn::sandbox
