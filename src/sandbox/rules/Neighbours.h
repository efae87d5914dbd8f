#pragma once

#include "sandbox/world/World.h"

// What the neighbours do about a player, so that no screen is empty.

namespace quarn::sandbox {

/// Gives a new commander friends, requests, mail, bookmarks and the reports of a short past.
void welcome(World& world, Commander& commander);

/// Unless some are under way, sends a slow hostile fleet toward the commander, and a friend on two joint attacks.
void stirNeighbours(World& world, const Commander& commander);

bool isThreatTo(World& world, const Mission& mission, const Commander& commander);

} // namespace quarn::sandbox
