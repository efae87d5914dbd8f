#pragma once

#include "sandbox/world/World.h"

// What hostile missions do when they arrive.

namespace quarn::sandbox {

/// The first of the fleets leads.
void attack(World& world, const std::vector<Mission*>& fleets, Planet& target);
void raid(World& world, const std::vector<Mission*>& fleets);
void probe(World& world, Mission& mission, const Planet& target);
void bombard(World& world, Mission& mission, Planet& target);

} // namespace quarn::sandbox
