/*
 * Values parts, decides which offers neighbours take, and settles sales in whole or in part. An
 * offer's price covers all of its goods, so both the buying test and the payout work from the
 * count.
 */
#include "sandbox/rules/Market.h"

#include "gamedata/Parts.h"
#include "runtime/core/Numbers.h"
#include "sandbox/rules/Names.h"
#include "sandbox/rules/Post.h"

namespace quarn::sandbox {

Count fairPrice(int part)
{
    const gamedata::PartRow* row = gamedata::findPart(part);
    if (!row)
        return 50;
    // Each step up costs two and a half times the one before, rounded down: 7, then 17, then 42.
    if (row->prevID != gamedata::NoPart)
        return fairPrice(row->prevID) * 5 / 2;
    // A part without a listed price goes by its thousands: 2001 gives 6 + 2 * 2 = 10.
    return std::isnan(row->price) ? 6 + 2 * (part / 1000) : toInt64(row->price / 5);
}

Count salesBonus(Count price)
{
    return price / 20;
}

Time neighbourBuysAt(const Offer& offer)
{
    const bool isWanted = offer.time != 0 && offer.price <= fairPrice(offer.part) * offer.count;
    return isWanted ? offer.time + 10 * Minute : 0;
}

void sellOff(World& world, int offerId, Count count)
{
    Offer& offer = required(findBy(world.offers, &Offer::id, offerId), "这件商品已经下架！");
    const double share = static_cast<double>(count) / static_cast<double>(offer.count);
    const Count proceeds = toInt64(static_cast<double>(offer.price) * share);
    Commander& seller = world.commander(offer.seller);
    seller.cores += proceeds;
    seller.giftMoney += salesBonus(proceeds);
    const std::string goods = offer.part == Offer::Shards ? concat("星辰碎片 ", count * ShardsPerPack)
                                                          : concat(partName(offer.part), ' ', count);
    notify(world, seller, "商品已售出",
           concat("您寄售的", goods, " 已经售出，获得星核 ", proceeds, "、礼金 ", salesBonus(proceeds), "。"));

    // Selling 4 of 10 priced 250 pays 100 and leaves 6 for 150. The last sale has a share of 1 and
    // pays whatever is left.
    offer.price -= proceeds;
    offer.count -= count;
    std::erase_if(world.offers, [](const Offer& open) { return open.count == 0; });
}

} // namespace quarn::sandbox
