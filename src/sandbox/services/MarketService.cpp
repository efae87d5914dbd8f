// The market, where commanders trade shards and parts for star cores.

#include "runtime/core/Numbers.h"
#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Market.h"
#include "sandbox/rules/Names.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

// Compared with the offers already open, so a twentieth is accepted and a twenty-first refused.
constexpr int MaxOwnOffers = 20;
constexpr Count MaxPacksBought = 100;

// An offer's price is for all of its units together, hence the division. The count must not be
// zero.
double unitPrice(const Offer* offer)
{
    return static_cast<double>(offer->price) / static_cast<double>(offer->count);
}

/// The list's four orders: cheapest first, dearest first, largest first, newest first.
constexpr double (*SortKeys[])(const Offer*) = {
    unitPrice,
    [](const Offer* offer) { return -unitPrice(offer); },
    [](const Offer* offer) { return -static_cast<double>(offer->count); },
    [](const Offer* offer) { return -static_cast<double>(offer->id); },
};

Value offerRow(const Offer* offer)
{
    // The bonus is only added to the text, as in "1000+50". A buyer pays offer.price alone.
    const Count bonus = salesBonus(offer->price);
    return Value::record({{"id", offer->id},
                          {"name", offer->part == Offer::Shards ? "星辰碎片(千)" : partName(offer->part)},
                          {"num", offer->count},
                          {"unit", toText(roundHalfUp(unitPrice(offer) * 100) / 100)},
                          {"price", bonus ? concat(offer->price, '+', bonus) : toText(offer->price)}});
}

// Gives goods to a commander, whether they were bought or come back from a withdrawn offer. Shards
// are traded in packs, so their count is multiplied by ShardsPerPack; parts are counted singly.
void handOver(Commander& commander, const Offer& offer)
{
    if (offer.part == Offer::Shards)
        commander.shards += offer.count * ShardsPerPack;
    else
        addParts(commander, offer.part, offer.count);
}

// The reference points into the world's list of offers. Callers that go on to remove the offer
// take a copy first.
Offer& offerOf(Call& call)
{
    return required(findBy(call.world.offers, &Offer::id, call.integer(1)), "这件商品已经下架！");
}

Value listOwnOffers(Call& call)
{
    Value rows = Value::list();
    for (const Offer& offer : call.world.offers) {
        if (offer.seller == call.me().name)
            rows.push(offerRow(&offer));
    }
    return Value::record({{"aPrice", fairPrice(Offer::Shards)}, {"deal", rows}});
}

Value listPartOffers(Call& call)
{
    const std::string words = call.text(1);
    const std::string& myName = call.me().name;
    // The result holds pointers to the offers, which is why the sort keys take pointers. Shards
    // and the commander's own offers are left out.
    auto offers = select(call.world.offers, [&](const Offer& offer) {
        return offer.part != Offer::Shards && offer.seller != myName && matches(partName(offer.part), words);
    });
    // The client counts the orders from 1, so 1 becomes the first key. Offers with equal keys keep
    // their order in the market.
    std::ranges::stable_sort(offers, {}, SortKeys[call.number(2, 1, std::ssize(SortKeys)) - 1]);
    return wrapped("deal", pageOf(offers, call.integer(3), offerRow));
}

Value sell(Call& call)
{
    Commander& me = call.me();
    const Offer offer = {call.world.newId(),   me.name,       call.integer(1), call.amount(2),
                         wholeNumber(call[3]), call.world.now};
    require(offer.price > 0, "请输入正确的价格！");
    require(std::ranges::count(call.world.offers, me.name, &Offer::seller) < MaxOwnOffers, "寄售的商品太多了！");
    // The goods leave the seller when the offer is made and not when it is sold, so an open offer
    // is covered by goods already taken. withdraw gives them back.
    if (offer.part == Offer::Shards)
        spendShards(me, offer.count * ShardsPerPack);
    else
        takeParts(me, offer.part, offer.count);
    call.world.offers.push_back(offer);
    recordDeed(call.world, me, Deed::Offered, offer.part);
    return true;
}

Value withdraw(Call& call)
{
    // A copy, since the offer's id and part are still needed while the original is being removed
    // from the list.
    const Offer offer = offerOf(call);
    require(offer.seller == call.me().name, "这不是您的商品！");
    handOver(call.me(), offer);
    std::erase_if(call.world.offers, [&](const Offer& open) { return open.id == offer.id; });
    return true;
}

Value buyOffer(Call& call)
{
    // Copied for the same reason as in withdraw: the offer is still read for the deed after
    // sellOff has closed it.
    const Offer offer = offerOf(call);
    require(offer.seller != call.me().name, "不能购买自己的商品！");
    spendCores(call.me(), offer.price);
    handOver(call.me(), offer);
    sellOff(call.world, offer.id, offer.count);
    recordDeed(call.world, call.me(), Deed::Traded, offer.part);
    return true;
}

/// The packs come from the cheapest offers that the price covers, and the rest from the market's own stock.
Value buyShards(Call& call)
{
    Commander& me = call.me();
    // The price is for the whole bid and not for one pack. A count of at least 1 keeps unitPrice
    // from dividing by zero.
    const Offer bid = {.count = call.number(1, 1, MaxPacksBought), .price = call.number(2, 0, Call::MaxAmount)};
    // The fee is a twentieth of the bid, rounded down, but at least 1: a bid of 1000 costs 1050,
    // and one of 10 costs 11. The full bid is charged even if the offers found are cheaper.
    spendCores(me, bid.price + std::max<Count>(1, bid.price / 20));

    Count wanted = bid.count;
    while (wanted > 0) {
        // Selected anew in each round, because sellOff changes the offers and earlier pointers
        // into the list may no longer hold.
        const auto offers = select(call.world.offers, [&](const Offer& offer) {
            return offer.part == Offer::Shards && offer.seller != me.name && unitPrice(&offer) <= unitPrice(&bid);
        });
        if (offers.empty())
            break;
        const Offer* cheapest = std::ranges::min(offers, {}, unitPrice);
        // Takes no more than is still wanted, so the last offer used may be bought only in part.
        const Count packs = std::min(wanted, cheapest->count);
        sellOff(call.world, cheapest->id, packs);
        wanted -= packs;
    }
    // The market's own stock fills the gap only if the bid reaches the fair price for all the
    // packs, not just for the missing ones. With a fair price of 100, a bid for 5 packs needs 500,
    // even if 4 were found cheaper.
    require(wanted == 0 || bid.price >= fairPrice(Offer::Shards) * bid.count, "出价太低，市场上没有足够的碎片！");
    // The bid names no part, so it relies on the default of Offer::part being Shards for handOver
    // to pay out shards.
    handOver(me, bid);
    recordDeed(call.world, me, Deed::Traded, Offer::Shards);
    return true;
}

constexpr Method Table[] = {
    {"propService.getChipExchange", listOwnOffers, Method::Query},
    {"propService.getItemExchange", listPartOffers, Method::Query},
    {"propService.addExchange", sell, Method::Command},
    {"propService.cancelExchange", withdraw, Method::Command},
    {"propService.buyItemExchange", buyOffer, Method::Command},
    {"propService.buyClipExchange", buyShards, Method::Command},
};

} // namespace

Methods marketMethods()
{
    return Table;
}

} // namespace quarn::sandbox
