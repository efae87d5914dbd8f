#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

/// Anything that a commander can be given.
struct Reward {
    Resources resources;
    Count cores = 0;
    Count giftMoney = 0;
    Count shards = 0;
    /// Of each of the four kinds.
    Count medals = 0;
    /// Counts by part id.
    std::map<int, Count> parts;
    Units ships;

    /// "金属 500、星核 20", fit for plain and for rich text.
    std::string text() const;
};

/// Resources and ships go to the planet, the rest to its owner. Refuses when the bag has no room.
void grant(World& world, Planet& planet, const Reward& reward);

} // namespace quarn::sandbox
