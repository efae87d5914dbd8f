/*
 * Carries out attacks on planets, raids on pirate lairs, probes and missile strikes. Attacks and
 * raids share one path: fleets become parties of a Fight, the fight is resolved, the survivors are
 * written back to their missions, the winners load their loot, and conclude credits and informs
 * the commanders. Probes and missiles bypass Fight, work out their own losses and report directly.
 * Attack and raid read their first fleet for the kind or the target, so their list must not be
 * empty.
 */
#include "sandbox/rules/Hostilities.h"

#include "runtime/core/Numbers.h"
#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/rules/Post.h"
#include "sandbox/rules/Reward.h"
#include "sandbox/rules/Travel.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr double LootShare = 0.5;
constexpr double ResourcesPerPoint = 20;
constexpr double RuinsPerMoonPercent = 100'000;
constexpr int MaxMoonChance = 20;
constexpr int PirateSpoils[] = {1000, 1010, 1020, 1030, 2001, 2006, 2011, 2016, 2021, 2031, 4000, 4030, 4040};
// Interceptors and missiles are stored as guard units but take no part in a battle: attack leaves
// them out of the garrison.
constexpr Unit Interceptor = guardUnit(Guard_SmallShield);
constexpr Unit Missile = guardUnit(Guard_LargeShield);

const Commander& defenderOf(World& world, const Planet& planet)
{
    // Static because callers keep a pointer or reference to it, which a local object would not
    // outlive.
    static const Commander Npc{.name = NpcName};
    return planet.owner.empty() ? Npc : world.commander(planet.owner);
}

void addParties(World& world, std::vector<Party>& side, const std::vector<Mission*>& fleets)
{
    // Edge and repair keep their defaults, so fleets get no repairs; only the planet's own
    // garrison does.
    for (const Mission* fleet : fleets)
        side.push_back({&world.commander(fleet->owner), fleet->from, fleet->units});
}

/// The fleets are the last parties of the side.
void keepSurvivors(const std::vector<Party>& side, const std::vector<Mission*>& fleets)
{
    // With a planet and two helpers among the defenders, the index starts at 3 - 2 = 1 and skips
    // the planet. Both lists must still be in the order in which addParties read them.
    for (std::size_t index = side.size() - fleets.size(); Mission * fleet : fleets)
        fleet->units = side[index++].after;
}

/// Credits and informs everybody on one side.
void conclude(World& world, const Fight& fight, Fight::Winner side, Mission::Kind kind)
{
    const bool isAttackers = side == Fight::Winner::Attackers;
    const std::vector<Party>& parties = isAttackers ? fight.attackers : fight.defenders;
    double destroyed = 0;
    // Counts losses after repairs, in line with what the reports show.
    for (const Party& foe : isAttackers ? fight.defenders : fight.attackers)
        destroyed += worthOf(foe.lost()).total();
    for (const Party& party : parties) {
        Commander* commander = findBy(world.commanders, &Commander::id, party.commander->id);
        if (!commander)
            continue;
        // Shared equally whatever each party brought: 8000 destroyed gives 400 points, or 200 each
        // for two parties. The division drops any remainder.
        commander->battleScore += toInt64(destroyed / ResourcesPerPoint) / std::ssize(parties);
        file(world, *commander, fight.reportFor(party, ruleOf(kind).letter, ruleOf(kind).name));
        // After a draw this holds for neither side, so nobody is credited with a victory.
        if (fight.winner == side)
            recordDeed(world, *commander, Deed::WonBattle, static_cast<int>(kind));
    }
}

Resources plunder(World& world, const std::vector<Mission*>& fleets, Resources booty)
{
    Resources loot;
    for (Mission* fleet : fleets) {
        // Earlier fleets load first and later ones get what remains. The booty is a copy, so the
        // caller has to take the returned loot off the planet itself.
        const Resources share = load(world, *fleet, booty);
        booty -= share;
        loot += share;
    }
    return loot;
}

std::string rewardRaid(World& world, const Mission& fleet)
{
    Commander& raider = world.commander(fleet.owner);
    // With y = 2 and 3 raids the worth is 9, which brings 900 shards, 180 reputation and 18 parts.
    const Count worth = (fleet.to.y + 1) * fleet.raids;
    const int nation = nationAt(fleet.to);
    Reward spoils{.shards = 100 * worth};
    raider.shards += spoils.shards;
    // nationAt counts from 1, while the reputation list starts at 0.
    raider.reputation[nation - 1] += 20 * worth;
    recordDeed(world, raider, Deed::EarnedReputation, nation, 20 * worth);
    // Parts that can't be added are left out of the text, so the prize shown is what was received;
    // shards and reputation are kept either way.
    if (const int part = world.dice.pick(PirateSpoils); tryAddParts(raider, part, 2 * worth))
        spoils.parts[part] = 2 * worth;
    return concat(spoils.text(), "、声望 ", 20 * worth);
}

template<class Levels>
std::string levelsText(const Levels& levels)
{
    std::vector<std::string> items;
    for (const int level : levels)
        items.push_back(toText(level));
    return join(items, ",");
}

std::string unitsText(const Commander& owner, const Planet& planet, Unit first, int count)
{
    std::vector<std::string> items;
    // Includes types the planet has none of. The entries carry no id, so their position is what
    // identifies the unit.
    for (Unit unit = first; unit < first + count; ++unit)
        items.push_back(unitFields(owner, unit, countOf(planet.units, unit)));
    return join(items, ",");
}

} // namespace

void attack(World& world, const std::vector<Mission*>& fleets, Planet& target)
{
    std::vector<Mission*> helpers;
    for (Mission& mission : world.missions) {
        // Counts only joint defenders already stationed at the target, not those still under way.
        if (mission.kind == Mission::Kind::JointDefence && mission.phase == Mission::Phase::Staying
            && mission.to == target.place)
            helpers.push_back(&mission);
    }
    // A copy, so that interceptors and missiles leave the fight but stay on the planet.
    Units garrison = target.units;
    garrison.erase(Interceptor);
    garrison.erase(Missile);

    // The planet must be the first defender: its losses are read from there below, and the helpers
    // follow it. Building_Maintain at level 10 restores 20% of the garrison's losses.
    Fight fight{.defenders = {{.commander = &defenderOf(world, target),
                               .place = target.place,
                               .before = garrison,
                               .repair = 0.02 * target.buildings[Building_Maintain]}}};
    addParties(world, fight.attackers, fleets);
    addParties(world, fight.defenders, helpers);
    fight.resolve(world);
    keepSurvivors(fight.attackers, fleets);
    keepSurvivors(fight.defenders, helpers);
    // NPC planets rebuild their defences at once.
    if (!target.owner.empty())
        takeUnits(target.units, fight.defenders[0].lost());

    if (fight.winner == Fight::Winner::Attackers) {
        // Applies to each resource separately. With Building_Storage at level 2 and a stock of
        // 100,000 metal, 40,000 are hidden, 60,000 exposed and at most 30,000 can be taken.
        const double hidden = HiddenPerStorageLevel * target.buildings[Building_Storage];
        const Resources exposed = (target.stock + Resources{-hidden, -hidden, -hidden}).within(target.stock);
        fight.loot = plunder(world, fleets, exposed * LootShare);
        // Removes what the fleets could actually load, which may be less than the share on offer.
        target.stock -= fight.loot;
    }
    target.ruins += fight.ruins;
    // Depends on the ruins of this fight, not on those already there: 500,000 give 5%, and the cap
    // is reached at 2,000,000. A planet with a moon has no chance of another.
    fight.moonChance = target.hasMoon ? 0 : std::min(MaxMoonChance, toInt(fight.ruins.total() / RuinsPerMoonPercent));
    fight.madeMoon = world.dice.chance(fight.moonChance);
    target.hasMoon |= fight.madeMoon;

    // Has to follow loot, ruins and moon, since the reports made here include them.
    conclude(world, fight, Fight::Winner::Attackers, fleets[0]->kind);
    conclude(world, fight, Fight::Winner::Defenders, fleets[0]->kind);
    for (Mission* helper : helpers) {
        // Helpers with units left stay on at the planet.
        if (helper->units.empty())
            turnBack(world, *helper, 0);
    }
}

void raid(World& world, const std::vector<Mission*>& fleets)
{
    const Mission& leader = *fleets[0];
    // A local copy that the fight points to, so it has to live until the reports are made.
    const Commander chief = lairChief(leader.to);
    Fight fight{.defenders = {{&chief, leader.to, lairFleet(leader.to)}}};
    addParties(world, fight.attackers, fleets);
    fight.resolve(world);
    // Cleared before the reports are made, so a raid shows no ruins.
    fight.ruins = {};
    keepSurvivors(fight.attackers, fleets);

    if (fight.winner == Fight::Winner::Attackers) {
        // The booty comes from no stock; it grows with the system number and the raids, nine times
        // the base for y = 2 and 3 raids.
        fight.loot =
            plunder(world, fleets, Resources{6000, 4000, 2000} * static_cast<double>((leader.to.y + 1) * leader.raids));
        for (std::size_t index = 0; index < fleets.size(); ++index)
            fight.attackers[index].prize = rewardRaid(world, *fleets[index]);
    }
    conclude(world, fight, Fight::Winner::Attackers, leader.kind);
}

void probe(World& world, Mission& mission, const Planet& target)
{
    const Commander& spy = world.commander(mission.owner);
    const Commander& owner = defenderOf(world, target);
    const Count sent = countOf(mission.units, Fleet_Probe);
    // Better sensors than the spy's shoot probes down, and hide technologies unless enough probes get through.
    const Count lead = std::max(0, owner.techs[Tech_explore] - spy.techs[Tech_explore]);
    // A lead of 7 costs 2 probes, or fewer if fewer were sent.
    const Count lost = std::min(sent, lead / 3);
    takeUnits(mission.units, {{Fleet_Probe, lost}});

    const Resources stock = target.stock.floored();
    Value detail = Value::record({{"Metal", stock.metal},
                                  {"Crystal", stock.crystal},
                                  {"HH", stock.hh},
                                  {"people", std::floor(target.population)},
                                  {"Energy", powerOf(world, target).spare()},
                                  {"prenum", sent},
                                  {"deadnum", lost},
                                  {"level", refitOf(spy, Fleet_Probe).level},
                                  {"build", levelsText(target.buildings)},
                                  {"fleet", unitsText(owner, target, 0, ShipKinds)},
                                  {"guard", unitsText(owner, target, guardUnit(0), GuardKinds)}});
    // Compares the probes sent, not those that survived: with a lead of 7 it takes 8 to see the
    // technologies.
    if (sent > lead)
        detail.set("tech", levelsText(owner.techs));
    reportMission(world, mission, "探测报告", detail);
    if (owner.isPlayer()) {
        reportMission(world, mission, "遭到探测",
                      concat("来自 ", mission.from.text(), " 的探测器侦察了您的星球 ", mission.to.text(), "。"),
                      &world.commander(owner.name));
    }
}

void bombard(World& world, Mission& mission, Planet& target)
{
    // Empties the mission while counting, since missiles don't come back.
    const Count fired = countOf(std::exchange(mission.units, {}), Missile);
    const Count stopped = std::min(fired, countOf(target.units, Interceptor));
    // Strength comes from the attacker's figures, while the defences below resist with their
    // owner's.
    Count damage = (fired - stopped) * figuresOf(world.commander(mission.owner), Missile).attack;

    Units destroyed = {{Interceptor, stopped}};
    Count ruined = 0;
    for (const auto& [unit, count] : target.units) {
        if (isShip(unit) || unit == Interceptor || unit == Missile)
            continue;
        const LevelRow& figures = figuresOf(defenderOf(world, target), unit);
        // Works through the defences in stored order with one pool of damage. With 1000 damage,
        // units of 300 lose 3 and the remaining 100 carries over to the next type.
        ruined += destroyed[unit] = std::min(count, damage / (figures.hp + figures.shield));
        damage -= destroyed[unit] * (figures.hp + figures.shield);
    }

    const std::string text =
        concat(fired, " 枚导弹射向 ", mission.to.text(), "，", stopped, " 枚被拦截，摧毁了 ", ruined, " 座防御设施。");
    reportMission(world, mission, "导弹袭击", text);
    // A planet without an owner keeps its defences, although the attacker's report gives the
    // number destroyed.
    if (!target.owner.empty()) {
        takeUnits(target.units, destroyed);
        reportMission(world, mission, "遭到导弹袭击", text, &world.commander(target.owner));
    }
}

} // namespace quarn::sandbox
