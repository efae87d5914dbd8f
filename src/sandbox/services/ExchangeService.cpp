// The exchange's goods and archaeology's draws, which share one remote method.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Facilities.h"
#include "sandbox/rules/Reward.h"
#include "sandbox/rules/Units.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

// Multiplies the price and repeats the draw, so it bounds both in a single purchase.
constexpr int MaxTimes = 10;
constexpr Time ShipDealPause = 10 * Minute;

/// One of `parts` is drawn with that chance, in a number from `least` to `most`.
struct PartLot {
    // In percent, rolled anew for each time bought; a lot that fails gives nothing.
    int chance = 0;
    ShortList<int, 12> parts;
    int least = 1;
    int most = 1;
};

struct Batch {
    Unit ship = 0;
    Count count = 0;
};

// One offer, whether sold or drawn. Fields left at their defaults add nothing to the reward, so an
// entry names only what it gives.
struct Good {
    Count price;
    // Sets the other two resources too: crystal is two thirds of it and hh one third, so 12,000
    // brings 8,000 and 4,000 along.
    double metal = 0;
    // The least number; a draw gives up to half as much again, so 600 means 600 to 900.
    int shards = 0;
    int medals = 0;
    ShortList<PartLot, 2> lots;
    /// One of those that the planet could build is drawn.
    ShortList<Batch, 4> ships;
    const char* tip = "";
};

constexpr PartLot Alloys = {30, {7001, 7006, 7011, 7016}, 2, 5};
constexpr ShortList<int, 12> Materials = {AttackMaterial, HpMaterial};

// clang-format off
/// The ids 0 to 7 are paid with shards, 8 to 15 with a fifth as much gift money, 16 to 23 with star cores.
constexpr Good Goods[] = {
    {.price = 200, .metal = 12'000},
    {.price = 500, .lots = {{100, {1000, 1010, 1020, 1030}, 10, 20}, Alloys}},
    {.price = 700, .lots = {{100, {2001, 2006, 2011, 2016, 2021, 2031}, 10, 20}, Alloys}},
    {.price = 1000, .metal = 66'000},
    {.price = 5000, .ships = {{Fleet_LightFighter, 3000}, {Fleet_HeavyFighter, 400}, {Fleet_Cruiser, 200}}},
    {.price = 20'000,
     .ships = {{Fleet_Bomber, 300}, {Fleet_Cannonship, 180}, {Fleet_Battleship, 100}, {Fleet_Destroyer, 9}}},
    {.price = 300'000, .ships = {{Fleet_Deathstar, 9}}},
    {.price = 10'000, .metal = 720'000},
};

// Follows the three blocks of eight ids for the goods. A draw's id is this plus its place in the
// table, so reordering the table changes what a client's id buys.
constexpr int FirstDraw = 24;
constexpr Good Draws[] = {
    {.price = 50, .shards = 600, .lots = {{40, Materials}},
     .tip = "获得少量碎片还有几率抽取暗物质、超晶体（1个）。"},
    {.price = 500, .shards = 6000, .lots = {{80, Materials, 8, 14}, {5, {9001, 9002, 9003, 9004, 9005, 9006}}},
     .tip = "获得大量碎片还有高几率抽取暗物质、超晶体（8-14个）小概率获得小型和中型舰船的势力改装图纸。"},
    {.price = 5000, .shards = 60'000, .lots = {{80, Materials, 90, 130}, {5, {9007, 9008, 9009, 9010, 9011, 9012}}},
     .tip = "获得大量碎片还有高几率抽取暗物质、超晶体（90-130个）小概率获得大型和巨型舰船的势力改装图纸。"},
    {.price = 2000, .medals = 10,
     .lots = {{100, {AttackMaterial, HpMaterial, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009}, 5, 5},
              {5, {30001}}},
     .tip = "勋章每样10个、获得少量暗物质或超晶体或随机抽取舰船强化图纸*5或Z合金改装蓝图。"},
};
// clang-format on

Reward draw(World& world, const Planet& planet, const Good& good, Count times)
{
    // Filtered once before the rounds, so each round picks only among ships the planet can build.
    // A good that lists ships but has none left is refused; one that lists none passes.
    std::vector<Batch> ships;
    for (const Batch& batch : good.ships) {
        if (meetsRequirements(world, planet, rowOf(batch.ship)))
            ships.push_back(batch);
    }
    require(good.ships.empty() || !ships.empty(), "所在星球不能满足该类型舰船建造前提，无法从黑市购买");

    Reward reward;
    Dice& dice = world.dice;
    for (Count time = 0; time < times; ++time) {
        reward.resources += Resources{good.metal, good.metal * 2 / 3, good.metal / 3};
        reward.shards += dice.between(good.shards, good.shards * 3 / 2);
        reward.medals += good.medals;
        for (const PartLot& lot : good.lots) {
            // Parts are summed by id, so repeated picks add up. A lot that is certain and gives 5
            // pieces yields 50 over ten times, spread over whichever ids came up.
            if (dice.chance(lot.chance))
                reward.parts[dice.pick(lot.parts)] += dice.between(lot.least, lot.most);
        }
        if (!ships.empty()) {
            // The type is picked again each time: three purchases of the fifth good may bring 6000
            // light fighters and 200 cruisers.
            const Batch batch = dice.pick(ships);
            reward.ships[batch.ship] += batch.count;
        }
    }
    return reward;
}

Value buy(Call& call)
{
    Commander& me = call.me();
    Planet& planet = call.planet(1);
    // With four draws the highest id is 27, so neither table can be read past its end.
    const auto id = static_cast<int>(call.number(2, 0, FirstDraw + std::ssize(Draws) - 1));
    const Count times = call.number(3, 1, MaxTimes);
    const bool isDraw = id >= FirstDraw;
    // The remainder maps the three currency blocks onto the same eight goods. Id 12 is good 4 for
    // gift money, at 5000 / 5 = 1000 each.
    const Good& good = isDraw ? Draws[id - FirstDraw] : Goods[id % 8];

    // The pause belongs to the commander, so buying one kind of ship holds back the others too. It
    // counts purchases, not times: ten times in one purchase start a single pause.
    if (!good.ships.empty()) {
        require(me.nextShipDealAt <= call.world.now, "黑市的舰船还在补货，请等倒计时结束！");
        me.nextShipDealAt = call.world.now + ShipDealPause;
    }
    // Draws have ids above 15 and so are paid with star cores, the unit that their list shows. All
    // the prices of goods divide by 5 without a remainder.
    if (id < 8)
        spendShards(me, good.price * times);
    else if (id < 16)
        spendGiftMoney(me, good.price / 5 * times);
    else
        spendCores(me, good.price * times);

    const Reward reward = draw(call.world, planet, good, times);
    grant(call.world, planet, reward);
    // Both tables are numbered from 0 here, so the deed's kind is needed to tell a draw from a
    // good.
    recordDeed(call.world, me, isDraw ? Deed::Excavated : Deed::Exchanged, isDraw ? id - FirstDraw : id % 8, times);
    return concat("恭喜您获得：<font color='#FFD866'>", reward.text(), "</font>");
}

Value listDraws(Call&)
{
    Value rows = Value::list();
    // Counts up from the first draw's id, so that the name in each row is the id that a purchase
    // expects.
    for (int id = FirstDraw; const Good& good : Draws)
        rows.push(Value::record({{"name", toText(id++)}, {"money", good.price}, {"unit", "星核"}, {"tip", good.tip}}));
    return rows;
}

constexpr Method Table[] = {
    {"loginService.getDailyAward", buy, Method::Command},
    {"propService.getArcheology", listDraws, Method::Query},
};

} // namespace

Methods exchangeMethods()
{
    return Table;
}

} // namespace quarn::sandbox
