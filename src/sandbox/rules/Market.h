#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

inline constexpr Count ShardsPerPack = 1000;

/// What neighbours ask and pay for one part, or for a pack of shards.
Count fairPrice(int part);
/// The gift money that a sale brings on top of its price.
Count salesBonus(Count price);

/// When a neighbour buys the offer; 0 for never.
Time neighbourBuysAt(const Offer& offer);
/// Takes so much out of an offer and pays the seller its share of the price.
void sellOff(World& world, int offerId, Count count);

} // namespace quarn::sandbox
