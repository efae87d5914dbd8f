#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

/// A neighbour agrees at once, and so does somebody who has asked the same; anybody else gets a mail.
void askFriendship(World& world, Commander& asker, Commander& asked);
void befriend(World& world, Commander& one, Commander& other);
/// Ends a friendship, and any request for one, both ways.
void estrange(Commander& one, Commander& other);

} // namespace quarn::sandbox
