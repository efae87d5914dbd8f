#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

/// Why the mission's target does not suit it; null when it does. Asked at the start, and again on arrival.
const char* objectionTo(World& world, const Mission& mission);

/// Ends the phase of a mission that is due: it arrives, ends its stay, or comes home and leaves the world.
void advanceMission(World& world, Mission& mission);

/// The name of whoever owns the target, or of the lair or nebula.
std::string targetOwner(World& world, const Place& target);

/// Files a report about the mission with its owner, or with somebody else. `detail` is rich text, or a probe's record.
void reportMission(World& world, const Mission& mission, std::string title, Value detail,
                   Commander* recipient = nullptr);

} // namespace quarn::sandbox
