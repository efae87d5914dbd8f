#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

/// Lets everything that falls due up to `now` happen, in order and each at its own time.
void advance(World& world, Time now);

} // namespace quarn::sandbox
