/*
 * Runs each nebula through bidding, mustering, battle and mining, then back to bidding.
 * advanceNebula ends the current state, and the function for the next one sets the new state and
 * its dueAt. In a battle the holder is side 0 and the challenger side 1. The battle lives in
 * world.battles, found by the id in the nebula, and works on copies of the fleets' units, which
 * closeBattle writes back to the missions. Legions led by neighbours fill in wherever a holder,
 * bidder or challenger is wanted.
 */
#include "sandbox/rules/Nebulae.h"

#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Names.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/rules/Post.h"
#include "sandbox/rules/Travel.h"

namespace quarn::sandbox {

using State = Nebula::State;
using Fighter = NebulaBattle::Fighter;

namespace {

constexpr std::array<const char*, NebulaPages> Names = {"猎户星云", "玫瑰星云", "马头星云", "蟹状星云", "天鹰星云",
                                                        "猫眼星云", "礁湖星云", "三叶星云", "螺旋星云", "蝴蝶星云",
                                                        "面纱星云", "火焰星云", "鹈鹕星云", "船底星云"};
// Handed out in turn by page, so page 5 starts with entry 5 % 4 = 1, Mustering.
constexpr State FirstStates[] = {State::Bidding, State::Mustering, State::Battle, State::Mining};
constexpr int NebulaSlot = 9;
constexpr Time MusteringTerm = 30 * Minute;
constexpr Time MiningTerm = Hour;
constexpr int NeighboursPerSide = 3;
constexpr std::size_t KeptBattles = 40;
/// Each formation has this edge over the next.
constexpr int FormationEdge = 15;
constexpr Count ReputationPerWin = 200;

/// One of the neighbours' legions, which never disband, other than `except`.
int neighbourLegion(World& world, const Nebula& nebula, int except)
{
    // Starts at the nebula's page so that different nebulae tend to get different legions, and
    // wraps around: page 4 among 3 legions starts at index 1. The search ends only if some legion
    // other than `except` is led by a neighbour.
    for (int offset = nebula.place.y;; ++offset) {
        const Legion& legion = *std::next(world.legions.begin(), offset % std::ssize(world.legions));
        if (legion.id != except && !leaderOf(world, legion).isPlayer())
            return legion.id;
    }
}

void openBidding(World& world, Nebula& nebula)
{
    nebula.state = State::Bidding;
    nebula.dueAt = 0;
    // Replaces all earlier bids with one from a neighbour: on page 3 it is 1000 + 500 * 3 = 2500.
    // The holder is excepted, as it cannot challenge itself.
    nebula.bids = {{neighbourLegion(world, nebula, nebula.holder), 1000 + 500 * nebula.place.y}};
}

void closeBidding(World& world, Nebula& nebula)
{
    nebula.state = State::Mustering;
    nebula.dueAt = world.now + MusteringTerm;
    // Drops a bid by the holder, which would otherwise end up on both sides of the battle.
    nebula.bids.erase(nebula.holder);
    const auto best = std::ranges::max_element(nebula.bids, {}, [](const auto& bid) { return bid.second; });
    // Without any other bid a neighbours' legion steps in, so that the battle has two sides.
    nebula.challenger = best != nebula.bids.end() ? best->first : neighbourLegion(world, nebula, nebula.holder);
}

// Adds up to three neighbours to a side, the most senior first, since membersOf sorts by duty.
// Players are passed over: they fight only with fleets they have sent.
void enlistNeighbours(World& world, NebulaBattle& battle, const Legion& legion, int side)
{
    for (int enlisted = 0; const Commander* member : membersOf(world, legion)) {
        if (member->isPlayer() || enlisted == NeighboursPerSide)
            continue;
        // Differs by member and grows with the page: id 10 on page 2 gives 10 + 70 % 25 + 40 = 70
        // fighters.
        const Units fleet = {{gamedata::Fleet_LightFighter, 10 + member->id * 7 % 25 + 20 * battle.place.y}};
        // Mission 0 marks a fighter with no fleet to send home. Positions run from 2 to 4, which
        // leaves the place ahead of them to a fleet at position 1.
        battle.fighters.push_back({member->name, side, 0, fleet, member->id % 4, 2 + enlisted++});
    }
}

void openBattle(World& world, Nebula& nebula)
{
    // The index is the side, and the rest of the battle depends on this order.
    const std::array sides = {nebula.holder, nebula.challenger};
    NebulaBattle battle{.id = world.newId(), .place = nebula.place};
    for (Mission& mission : world.missions) {
        if (mission.kind != Mission::Kind::NebulaAttack || mission.to != nebula.place || mission.dueAt != 0)
            continue;
        const auto side = std::ranges::find(sides, world.commander(mission.owner).membership.legion) - sides.begin();
        // The owner belongs to neither legion, perhaps having left one since the fleet set out, so
        // the fleet goes home without a fight.
        if (side == std::ssize(sides))
            turnBack(world, mission, mission.flight);
        else
            battle.fighters.push_back({mission.owner, static_cast<int>(side), mission.id, mission.units,
                                       mission.formation, mission.position});
    }
    for (const int side : {0, 1}) {
        const Legion& legion = required(world.findLegion(sides[side]), "没有这个军团！");
        battle.legions[side] = legion.name;
        enlistNeighbours(world, battle, legion, side);
    }
    // The sort is stable and fleets sent by missions were added first, so they go before
    // neighbours at the same position.
    std::ranges::stable_sort(battle.fighters, {}, &Fighter::position);

    nebula.state = State::Battle;
    nebula.dueAt = world.now + RoundInterval;
    nebula.battle = battle.id;
    world.battles.push_back(std::move(battle));
    // Makes room by dropping the first battle in the list that has a winner. One still being
    // fought has none and is kept, as its nebula refers to it by id.
    const auto ended = std::ranges::find_if(world.battles, [](const NebulaBattle& old) { return !old.winner.empty(); });
    if (world.battles.size() > KeptBattles && ended != world.battles.end())
        world.battles.erase(ended);
}

// Takes the first in order of position who is not out, so a winner fights on until beaten.
Fighter* nextFighter(NebulaBattle& battle, int side)
{
    for (Fighter& fighter : battle.fighters) {
        if (fighter.side == side && !fighter.isOut)
            return &fighter;
    }
    return nullptr;
}

// Formations beat each other in a ring: 0 has the edge over 1, 1 over 2, 2 over 3, and 3 over 0.
Party partyOf(World& world, const Fighter& fighter, const Fighter& foe)
{
    return {.commander = &world.commander(fighter.name),
            .place = world.homeOf(fighter.name).place,
            .before = fighter.units,
            .edge = (fighter.formation + 1) % 4 == foe.formation ? FormationEdge : 0,
            .prize = "0"};
}

void duel(World& world, NebulaBattle& battle, Fighter& attacker, Fighter& defender)
{
    Fight fight{.attackers = {partyOf(world, attacker, defender)}, .defenders = {partyOf(world, defender, attacker)}};
    fight.resolve(world);
    // Kept for the next duel, which a winner enters with the losses of this one.
    attacker.units = fight.attackers[0].after;
    defender.units = fight.defenders[0].after;

    // The defender holds the field in a draw.
    const bool isBreached = fight.winner == Fight::Winner::Attackers;
    Fighter& winner = isBreached ? attacker : defender;
    Fighter& loser = isBreached ? defender : attacker;
    ++winner.wins;
    // Out even with units left, as after a draw. Each duel thus removes one fighter, and the
    // battle is bound to end.
    loser.isOut = true;
    Commander& victor = world.commander(winner.name);
    victor.reputation[nationAt(battle.place) - 1] += ReputationPerWin;
    // A neighbour's prize is only shown, while a player's is shown if the bag took it. Otherwise
    // the "0" from partyOf stands.
    if (const int core = nationAt(battle.place) == 1 ? 5000 : 6000; !victor.isPlayer() || tryAddParts(victor, core, 1))
        (isBreached ? fight.attackers : fight.defenders)[0].prize = toText(core);
    recordDeed(world, victor, Deed::WonBattle, static_cast<int>(Mission::Kind::NebulaAttack));

    const std::string summary =
        concat("第", battle.rounds.size() + 1, "轮：<font color='#7BE3FE'>", escaped(winner.name),
               "</font> 击败了 <font color='#FF8A7A'>", escaped(loser.name), "</font>");
    battle.rounds.push_back(
        {world.newId(), world.now, attacker.name, defender.name, summary, fight.detail().set("turn", fight.rounds)});
}

void closeBattle(World& world, Nebula& nebula, NebulaBattle& battle, int winningSide)
{
    battle.winner = battle.legions[winningSide];
    // If side 0 wins, the holder simply stays.
    if (winningSide == 1)
        nebula.holder = nebula.challenger;
    nebula.state = State::Mining;
    nebula.dueAt = world.now + MiningTerm;
    nebula.challenger = 0;
    nebula.bids.clear();
    if (Legion* holder = world.findLegion(nebula.holder))
        writeLog(world, *holder, concat("军团赢得了", nebulaName(nebula.place)));

    for (const Fighter& fighter : battle.fighters) {
        if (Mission* mission = findBy(world.missions, &Mission::id, fighter.mission)) {
            // Whatever survived goes back to the mission, for losers too, before the fleet is
            // turned around. Neighbours have no mission and are passed over.
            mission->units = fighter.units;
            turnBack(world, *mission, mission->flight);
            Commander& owner = world.commander(mission->owner);
            file(world, owner, reportOf(battle));
            recordDeed(world, owner, Deed::CompletedMission, static_cast<int>(mission->kind));
        }
    }
}

void fightRound(World& world, Nebula& nebula)
{
    NebulaBattle& battle = required(findBy(world.battles, &NebulaBattle::id, nebula.battle), "没有这场战斗！");
    if (nextFighter(battle, 0) && nextFighter(battle, 1))
        duel(world, battle, *nextFighter(battle, 1), *nextFighter(battle, 0));
    // Set before the battle may close, because closeBattle replaces it with the term for mining.
    nebula.dueAt = world.now + RoundInterval;
    // A side without fighters loses with no duel fought. If both are empty, side 0 wins and the
    // holder keeps the nebula.
    if (!nextFighter(battle, 0) || !nextFighter(battle, 1))
        closeBattle(world, nebula, battle, nextFighter(battle, 1) ? 1 : 0);
}

} // namespace

// Needs the legions and their members to be in the world already, since a holder is picked at
// once.
void addNebula(World& world, int page)
{
    Nebula& nebula = world.nebulae.emplace_back(Nebula{.place = {0, page, NebulaSlot}});
    const State state = FirstStates[page % std::ssize(FirstStates)];
    nebula.holder = neighbourLegion(world, nebula, 0);
    if (state == State::Bidding)
        return openBidding(world, nebula);

    // The first legion is the largest, and makes a battle last.
    nebula.challenger = world.legions.front().id;
    if (state == State::Battle) {
        openBattle(world, nebula);
        fightRound(world, nebula);
    } else if (state == State::Mining && page < std::ssize(FirstStates)) {
        // Reached by page 3 alone. Its battle is fought to the end here, so the nebula starts with
        // a finished battle on record; later mining pages just get the state.
        openBattle(world, nebula);
        while (nebula.state == State::Battle)
            fightRound(world, nebula);
    } else {
        nebula.state = state;
    }
    // Drops the term that opening or closing a battle has set.
    nebula.dueAt = 0;
}

Nebula& nebulaAt(World& world, const Place& place)
{
    return required(findBy(world.nebulae, &Nebula::place, place), "没有这片星云！");
}

std::string nebulaName(const Place& place)
{
    return Names.at(static_cast<std::size_t>(place.y));
}

int minedResource(const Nebula& nebula)
{
    return nebula.place.y % Resources::Kinds;
}

int miningBonus(const Nebula& nebula)
{
    return 20 + 5 * nebula.place.y;
}

int reputationBonus(const Nebula& nebula)
{
    return 5 + nebula.place.y;
}

// Carries just the battle's id as its detail. The title names the winner, so the battle has to be
// decided first.
Report reportOf(const NebulaBattle& battle)
{
    return {.category = Report::Category::Nebula,
            .letter = ruleOf(Mission::Kind::NebulaAttack).letter,
            .title = concat(nebulaName(battle.place), "：", battle.winner, " 获胜"),
            .to = battle.place,
            .detail = battle.id,
            .isRead = true};
}

void advanceNebula(World& world, Nebula& nebula)
{
    switch (nebula.state) {
    case State::Bidding:
        return closeBidding(world, nebula);
    case State::Mustering:
        return openBattle(world, nebula);
    case State::Battle:
        return fightRound(world, nebula);
    case State::Mining:
        break;
    }
    openBidding(world, nebula);
}

// Puts neighbours' legions in the place of one that goes. Each replacement excepts the opposite
// side, and the holder is replaced first, so the two sides stay different.
void withdrawLegion(World& world, int legion)
{
    for (Nebula& nebula : world.nebulae) {
        nebula.bids.erase(legion);
        if (nebula.holder == legion)
            nebula.holder = neighbourLegion(world, nebula, nebula.challenger);
        if (nebula.challenger == legion)
            nebula.challenger = neighbourLegion(world, nebula, nebula.holder);
    }
}

} // namespace quarn::sandbox
