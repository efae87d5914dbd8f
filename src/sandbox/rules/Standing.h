#pragma once

#include "sandbox/world/World.h"

// How commanders compare.

namespace quarn::sandbox {

/// The commander's level starts at 1; `scoreForLevel` is where a level begins.
int levelOf(const Commander& commander);
Count scoreForLevel(int level);
int militaryRank(const Commander& commander);
/// From 1, by score.
int rankingPlace(const World& world, const Commander& commander);
/// 0 to 3: seen within one, three or seven days, or longer ago.
int absenceBand(const World& world, const Commander& commander);

} // namespace quarn::sandbox
