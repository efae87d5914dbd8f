// The nebula map, bids, battles, and the nations' reputation.

#include "gamedata/Parts.h"
#include "runtime/core/Numbers.h"
#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

using State = Nebula::State;

namespace {

// Lists the nebula map, takes bids, shows battles, and trades shards for reputation and reputation
// for parts. Bids are pooled per legion inside the nebula, and each accepted one resets the
// nebula's due time. The live view and an old report both end in battleRecord, which finds the
// battle by id; readRound looks up a single round instead. Reputation is kept per nation: clients
// send nation 1 or 2, stored at index 0 or 1. The rate shown by reputationRates is the one that
// exchangeShards pays.
constexpr Count ShardsPerExchange = 10'000;
constexpr int BaseReputation = 1000;

// A null result gives an empty name, so a nebula without a holder or challenger still gets its
// row.
std::string legionName(World& world, int id)
{
    const Legion* legion = world.findLegion(id);
    return legion ? legion->name : "";
}

Value listPage(Call& call)
{
    World& world = call.world;
    // Each page has one nebula, so the page number is also its index and the number of nebulae
    // sets the upper bound.
    const auto page = static_cast<int>(call.number(2, 0, std::ssize(world.nebulae) - 1));
    Value rows = Value::list();
    for (int index = 0; index < LairsPerPage; ++index) {
        const Place lair = lairPlace(page, index);
        // A lair fills the nebula columns with constants so that both kinds of row have the same
        // members, except for "league". With y at 4 the row reads "5级海盗".
        rows.push(Value::record({{"name", lairName(lair)},
                                 {"position", lair.text()},
                                 {"occupy", concat(lair.y + 1, "级海盗")},
                                 {"status", static_cast<int>(State::Mustering)},
                                 {"honour", 0},
                                 {"resouce", ""},
                                 {"type", 0},
                                 {"union", 0}}));
    }

    const Nebula& nebula = world.nebulae[static_cast<std::size_t>(page)];
    // Only these two states have two sides to show; in the others "league" is a text and not a
    // list.
    const bool isAtWar = nebula.state == State::Mustering || nebula.state == State::Battle;
    const Value rivals = Value::list({legionName(world, nebula.holder), legionName(world, nebula.challenger)});
    // The nebula is pushed after the lairs and so is the last row of its page.
    return rows.push(Value::record({{"name", nebulaName(nebula.place)},
                                    {"position", nebula.place.text()},
                                    {"occupy", legionName(world, nebula.holder)},
                                    {"status", static_cast<int>(nebula.state)},
                                    {"honour", concat('+', reputationBonus(nebula), '%')},
                                    {"resouce", concat('+', miningBonus(nebula), '%')},
                                    {"type", minedResource(nebula)},
                                    {"union", nationAt(nebula.place)},
                                    {"league", isAtWar ? rivals : ""}}));
}

// Gives 0 when nobody has bid, so a first bid has to beat 0.
Count highestBid(const Nebula& nebula)
{
    Count highest = 0;
    for (const auto& [legion, shards] : nebula.bids)
        highest = std::max(highest, shards);
    return highest;
}

Value bidFigures(Call& call)
{
    const Nebula& nebula = nebulaAt(call.world, call.place(1));
    // Uses find and not the index operator, which would add an empty bid for a legion that only
    // looks.
    const auto ours = nebula.bids.find(call.me().membership.legion);
    return Value::record({{"max", highestBid(nebula)},
                          {"has", ours == nebula.bids.end() ? 0 : ours->second},
                          {"own", call.me().shards}});
}

Value bid(Call& call)
{
    Nebula& nebula = nebulaAt(call.world, call.place(1));
    require(nebula.state == State::Bidding, "这片星云现在不能竞拍！");
    const int legion = legionOf(call.world, call.me()).id;
    // Read before the new shards are added; afterwards the bid could be compared with itself. The
    // caller's own legion counts too, so a leading legion only has to raise its total.
    const Count highest = highestBid(nebula);
    spendShards(call.me(), call.amount(2));
    // The total counts, not the single payment. With 300 as the highest and 100 already from this
    // legion, 200 more only draws level and is refused, while 201 makes 301 and passes.
    require((nebula.bids[legion] += call.amount(2)) > highest, "军团的投注总额必须高于当前的最高投注！");
    // Each accepted bid moves the deadline to LastCall from now, whatever was left of it.
    nebula.dueAt = call.world.now + LastCall;
    recordDeed(call.world, call.me(), Deed::Bid);
    return true;
}

Value battleRecord(World& world, int id)
{
    // Both callers pass an id that may match no stored battle, and that ends in a refusal here.
    const NebulaBattle& battle = required(findBy(world.battles, &NebulaBattle::id, id), "这里没有可以查看的战斗！");
    // Indexed by the fighter's side, 0 or 1, in the same order as battle.legions; at throws for
    // other values.
    std::array sides = {Value::list(), Value::list()};
    for (const NebulaBattle::Fighter& fighter : battle.fighters) {
        sides.at(static_cast<std::size_t>(fighter.side))
            .push(Value::record({{"username", fighter.name},
                                 {"level", militaryRank(world.commander(fighter.name))},
                                 {"winnum", fighter.wins},
                                 {"status", fighter.isOut ? 2 : 1},
                                 {"type", fighter.formation},
                                 {"pos", fighter.position}}));
    }
    Value rounds = Value::list();
    for (const NebulaBattle::Round& round : battle.rounds)
        rounds.push(Value::record({{"id", round.id}, {"content", round.summary}}));
    // The last two members are named after the legions themselves, so the names in "league_one"
    // and "league_two" are the keys to the lists of fighters. Until there is a winner the status
    // reads Battle, afterwards Mining.
    return Value::record({{"id", battle.id},
                          {"name", nebulaName(battle.place)},
                          {"union", nationAt(battle.place)},
                          {"status", static_cast<int>(battle.winner.empty() ? State::Battle : State::Mining)},
                          {"win", battle.winner},
                          {"report", rounds},
                          {"league_one", battle.legions[0]},
                          {"league_two", battle.legions[1]},
                          {battle.legions[0], sides[0]},
                          {battle.legions[1], sides[1]}});
}

Value watchBattle(Call& call)
{
    Nebula& nebula = nebulaAt(call.world, call.place(1));
    // A due time of 0 means that the clock for the next round is not running. The first look
    // starts it, and later looks leave it alone, or every refresh would put the round off again.
    if (nebula.state == State::Battle && nebula.dueAt == 0)
        nebula.dueAt = call.world.now + RoundInterval;
    return battleRecord(call.world, nebula.battle);
}

Value readBattle(Call& call)
{
    const Report& report = required(findBy(call.me().reports, &Report::id, call.integer(1)), "这份战报已经不存在！");
    // For these reports the detail holds the battle's id and not a text.
    return battleRecord(call.world, report.detail.integer());
}

Value readRound(Call& call)
{
    // The client sends only the round's id, so all battles are searched and the first match wins.
    // Round ids must therefore differ across battles, not just within one.
    for (const NebulaBattle& battle : call.world.battles) {
        if (const auto* round = findBy(battle.rounds, &NebulaBattle::Round::id, call.integer(1))) {
            return Value::record({{"title", "星云战报"},
                                  {"type", "x"},
                                  {"time", timeText(round->time)},
                                  {"from", round->attacker},
                                  {"to", round->defender},
                                  {"detail", round->detail}});
        }
    }
    throw Refusal("这份战报已经不存在！");
}

/// The military rank and the nebulae that the legion holds raise what an exchange gives.
Value reputationRates(Call& call)
{
    // Two percent for each military rank. At rank 5, with nebulae worth 20 percent, one exchange
    // gives 1000 * (100 + 10 + 20) / 100 = 1300.
    const int byRank = 2 * militaryRank(call.me());
    int byNebulae = 0;
    for (const Nebula& nebula : call.world.nebulae)
        byNebulae += nebula.holder == call.me().membership.legion ? reputationBonus(nebula) : 0;
    return Value::record({{"honour_rate", concat('+', byRank, '%')},
                          {"position_rate", concat('+', byNebulae, '%')},
                          {"exchange", BaseReputation * (100 + byRank + byNebulae) / 100}});
}

Value exchangeShards(Call& call)
{
    const auto nation = static_cast<int>(call.number(1, 1, 2));
    // The amount counts exchanges, not shards: 3 costs 30,000 shards and, at a rate of 1300, earns
    // 3900 reputation.
    spendShards(call.me(), call.amount(2) * ShardsPerExchange);
    // reputationRates reads no arguments, so it can be given this call although the arguments mean
    // something else here.
    const Count earned = call.amount(2) * reputationRates(call)["exchange"].integer();
    call.me().reputation[nation - 1] += earned;
    recordDeed(call.world, call.me(), Deed::EarnedReputation, nation, earned);
    return true;
}

Value buyNationPart(Call& call)
{
    const auto nation = static_cast<int>(call.number(3, 1, 2));
    const gamedata::PartRow* part = gamedata::findPart(call.integer(1));
    // The null check comes first because an unknown id has no row to ask.
    require(part && part->isSoldBy(nation), "这个势力不出售这种零件！");
    // Converted to 64 bits before the multiplication, so the product is not cut to a smaller type.
    const Count price = toInt64(part->price) * call.amount(2);
    // A reference, so the subtraction below changes the commander's stored reputation.
    Count& reputation = call.me().reputation[nation - 1];
    require(price <= reputation, "没有足够的声望！");
    reputation -= price;
    addParts(call.me(), part->id, call.amount(2));
    recordDeed(call.world, call.me(), Deed::BoughtNationPart, part->id, call.amount(2));
    return true;
}

// getMessageDetail here reads a round of a nebula battle; the messageService method with the same
// ending reads a commander's report.
constexpr Method Table[] = {
    {"positionService.getPosition", listPage, Method::Query},
    {"positionService.getChallenge", bidFigures, Method::Query},
    {"positionService.challenge", bid, Method::Command},
    {"positionService.getBattle", watchBattle, Method::Query},
    {"positionService.getBattleReport", readBattle, Method::Query},
    {"positionService.getMessageDetail", readRound, Method::Query},
    {"positionService.getHonourRate", reputationRates, Method::Query},
    {"positionService.exchangeHonour", exchangeShards, Method::Command},
    {"positionService.buyHonourItem", buyNationPart, Method::Command},
};

} // namespace

Methods nebulaMethods()
{
    return Table;
}

} // namespace quarn::sandbox
