#pragma once

#include "sandbox/world/World.h"

// What a player starts with.

namespace quarn::sandbox {

/// A commander with a modest base in a system of neighbours.
Commander& createCommander(World& world, int account, std::string name, int portrait);

/// Raises a commander to a developed base with a moon, a colony, every unit, full purses and a full bag. It ends
/// the tutorial.
void makeVeteran(World& world, Commander& commander);

} // namespace quarn::sandbox
