#pragma once

#include "sandbox/world/World.h"

#include <optional>

namespace quarn::sandbox {

/// The one place through which everything that a commander achieves is reported.
void recordDeed(World& world, Commander& commander, Deed deed, int subject = 0, Count count = 1);

/// How often the deed has been done, to one subject or to any.
Count timesDone(const Tally& tally, Deed deed, std::optional<int> subject = {});

/// The counters of the current day.
Today& today(const World& world, Commander& commander);

} // namespace quarn::sandbox
