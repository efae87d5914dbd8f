/*
 * Takes a mission through its phases once it is due. advanceMission sends an outbound fleet to
 * arrive, which asks objectionTo again, acts by the mission's kind, and then either lets the fleet
 * stay or completes it. Completing records the deed and turns the fleet back; a fleet that stayed
 * is completed when its stay ends. On the way home the last step lands units and cargo and removes
 * the mission. Results reach commanders through reportMission.
 */
#include "sandbox/rules/Missions.h"

#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Hostilities.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/rules/Post.h"
#include "sandbox/rules/Reward.h"
#include "sandbox/rules/Travel.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

using Kind = Mission::Kind;
using Phase = Mission::Phase;

namespace {

constexpr Time MiningStay = Minute;
constexpr int ExpeditionFinds[] = {1000, 1010, 1020, 1030, 2001, 2006, 4010, 4020, 7001};

const char* objectionInNebula(World& world, const Mission& mission)
{
    // Raids are settled before nebulaAt, which refuses a place that holds no nebula.
    if (mission.kind == Kind::Raid || mission.kind == Kind::JointRaid)
        return isLair(mission.to) ? nullptr : "这里没有海盗！";
    const Nebula::State state = nebulaAt(world, mission.to).state;
    if (mission.kind == Kind::NebulaMine)
        return state == Nebula::State::Mining ? nullptr : "这片星云现在不能开采！";
    return state == Nebula::State::Mustering ? nullptr : "这片星云现在不能派兵！";
}

const char* objectionAtPlanet(World& world, const Mission& mission, const Planet& target)
{
    const Commander& sender = world.commander(mission.owner);
    const Commander* host = world.findCommander(target.owner);
    // Hostile kinds share one rule and are settled first. A planet without an owner has a null
    // host, so it passes the test for the sender's own.
    if (ruleOf(mission.kind).isHostile) {
        if (host == &sender)
            return "不能对自己的星球这样做！";
        return target.shieldedUntil > world.now ? "目标星球正处于保护之中！" : nullptr;
    }
    switch (mission.kind) {
    case Kind::Dispatch:
        return host == &sender ? nullptr : "只能派遣到自己的星球！";
    case Kind::Transport:
        return host ? nullptr : "不能向无主的星球运输！";
    case Kind::JointDefence:
        return host && host != &sender && areAllies(sender, *host) ? nullptr : "只能协防好友或军团成员的星球！";
    case Kind::Mine:
        return host == &sender || sender.friends.contains(target.owner) ? nullptr : "只能在自己或好友的星球采矿！";
    case Kind::Expedition:
        return host ? "只能到 NPC 星球探险！" : nullptr;
    default:
        return target.ruins.total() > 0 ? nullptr : "这里没有可以回收的废墟！";
    }
}

// Exchanging leaves the mission empty, so nothing can be landed twice. After a dispatch the units
// stay at the target, and advanceMission skips the landing for a mission without units.
void unload(Mission& mission, Planet& planet)
{
    planet.stock += std::exchange(mission.cargo, {});
    addUnits(planet.units, std::exchange(mission.units, {}));
}

void transport(World& world, Mission& mission, Planet& target)
{
    // Written before the cargo is handed over, because the exchange below empties it.
    const std::string text = concat("运输舰队向 ", mission.to.text(), " 送达了", mission.cargo.text(), "。");
    target.stock += std::exchange(mission.cargo, {});
    reportMission(world, mission, "运输完成", text);
    if (target.owner != mission.owner)
        reportMission(world, mission, "收到物资", text, &world.commander(target.owner));
}

void colonise(World& world, Mission& mission)
{
    Planet& colony = foundPlanet(world, world.commander(mission.owner), mission.to, "殖民星");
    // The colony ship is used up in the founding; the rest of the fleet stays in the mission and
    // turns back.
    takeUnits(mission.units, {{gamedata::Fleet_ColonyShip, 1}});
    colony.stock += std::exchange(mission.cargo, {});
    reportMission(world, mission, "殖民成功", concat("殖民船在 ", mission.to.text(), " 建立了新的殖民星。"));
}

void recycle(World& world, Mission& mission, Planet& target)
{
    const Resources salvage = load(world, mission, target.ruins);
    // Takes off just what `load` returned, so the remainder stays for another fleet.
    target.ruins -= salvage;
    reportMission(world, mission, "回收完成",
                  concat("回收船从 ", mission.to.text(), " 的废墟中打捞出", salvage.text(), "。"));
}

void explore(World& world, Mission& mission)
{
    Commander& owner = world.commander(mission.owner);
    Reward finds{.resources = load(world, mission, {9000, 6000, 3000}), .shards = world.dice.between(300, 900)};
    owner.shards += finds.shards;
    const int part = world.dice.pick(ExpeditionFinds);
    // The part enters the report only if the bag took it, so the owner is never told of a find
    // that was not kept.
    if (const int count = world.dice.between(3, 8); tryAddParts(owner, part, count))
        finds.parts[part] = count;
    reportMission(world, mission, "探险归来",
                  concat("探险队在 ", mission.to.text(), " 的古代遗迹中找到了", finds.text(), "。"));
}

void finishMining(World& world, Mission& mission)
{
    const double holds = capacityOf(world.commander(mission.owner), mission.units) - mission.cargo.total();
    // Fills the free room in the ratio 3 to 2 to 1: 600 free gives 300, 200 and 100.
    Resources ore = Resources{3, 2, 1} * (holds / 6);
    if (mission.kind == Kind::NebulaMine) {
        const Nebula& nebula = nebulaAt(world, mission.to);
        ore = {};
        // A nebula yields a single resource, and its bonus comes on top of the free room: 600 free
        // at a bonus of 40 gives 840.
        ore[minedResource(nebula)] = holds * (100 + miningBonus(nebula)) / 100;
    }
    mission.cargo += ore.floored();
    reportMission(world, mission, "采矿完成", concat("采矿船满载而归，带回", ore.text(), "。"));
}

// For missions that did their work. One refused on arrival turns back without passing here, and so
// earns no deed.
void complete(World& world, Mission& mission)
{
    recordDeed(world, world.commander(mission.owner), Deed::CompletedMission, static_cast<int>(mission.kind));
    turnBack(world, mission, mission.flight);
}

void stay(Mission& mission, Time until)
{
    mission.phase = Phase::Staying;
    mission.dueAt = until;
}

/// The fleets that arrive with this one, itself included.
std::vector<Mission*> companyOf(World& world, Mission& mission)
{
    std::vector<Mission*> company;
    for (Mission& other : world.missions) {
        // Group 0 means a fleet on its own, which must not be joined with other lone fleets.
        // Fleets of the group in another phase are left out.
        if (&other == &mission || (mission.group && other.group == mission.group && other.phase == Phase::Outbound))
            company.push_back(&other);
    }
    return company;
}

void arrive(World& world, Mission& mission)
{
    // Things may have changed during the flight: a planet may have gained a shield or an owner, or
    // a nebula moved on to its next state.
    if (const char* objection = objectionTo(world, mission)) {
        reportMission(world, mission, concat(ruleOf(mission.kind).name, "中止"), concat(objection, "舰队已经返航。"));
        return turnBack(world, mission, mission.flight);
    }

    // At a target in the galaxy the check above has made sure of a planet, except for Colonise,
    // which needs a free place and does not touch `target`.
    Planet* target = visitPlanet(world, mission.to);
    const std::vector<Mission*> company = companyOf(world, mission);
    switch (mission.kind) {
    case Kind::JointDefence:
        // With the building at level 2 the stay is 10 + 5 * 2 = 20 minutes.
        return stay(mission, world.now + (10 + 5 * target->buildings[gamedata::Building_Alliance]) * Minute);
    case Kind::Mine:
    case Kind::NebulaMine:
        return stay(mission, world.now + MiningStay);
    case Kind::NebulaAttack:
        // Has no end of its own: openBattle picks out waiting fleets by a dueAt of 0, and
        // closeBattle sends the fighters home.
        return stay(mission, 0);
    case Kind::Attack:
    case Kind::JointAttack:
        attack(world, company, *target);
        break;
    case Kind::Raid:
    case Kind::JointRaid:
        raid(world, company);
        break;
    case Kind::Probe:
        probe(world, mission, *target);
        break;
    case Kind::Missile:
        bombard(world, mission, *target);
        break;
    case Kind::Transport:
        transport(world, mission, *target);
        break;
    case Kind::Dispatch:
        unload(mission, *target);
        reportMission(world, mission, "派遣完成", concat("舰队已进驻 ", mission.to.text(), "。"));
        break;
    case Kind::Colonise:
        colonise(world, mission);
        break;
    case Kind::Recycle:
        recycle(world, mission, *target);
        break;
    case Kind::Expedition:
        explore(world, mission);
        break;
    }
    // A joint attack or raid is fought once for the whole company, so its other fleets are
    // completed here too.
    for (Mission* fleet : company)
        complete(world, *fleet);
}

} // namespace

const char* objectionTo(World& world, const Mission& mission)
{
    // An x of 0 marks lairs and nebulae, which lie outside the galaxy and have to be told apart
    // before the coordinates are checked.
    if (mission.to.x == 0)
        return objectionInNebula(world, mission);
    if (!mission.to.isInGalaxy())
        return "请输入正确的坐标！";
    // Comes before the lookup of a planet, since this kind alone wants the place to be empty.
    if (mission.kind == Kind::Colonise) {
        if (!isFree(world, mission.to))
            return "这个位置已经有星球了！";
        return world.planetsOf(mission.owner).size() < MaxPlanets ? nullptr : "殖民星的数量已达上限！";
    }
    const Planet* target = visitPlanet(world, mission.to);
    return target ? objectionAtPlanet(world, mission, *target) : "这个位置没有星球！";
}

void advanceMission(World& world, Mission& mission)
{
    if (mission.phase == Phase::Outbound)
        return arrive(world, mission);
    if (mission.phase == Phase::Staying) {
        // Mining is assumed for whatever else ends its stay here. A NebulaAttack is turned back by
        // the battle instead.
        if (mission.kind == Kind::JointDefence)
            reportMission(world, mission, "协防结束", concat("驻守 ", mission.to.text(), " 的舰队已经返航。"));
        else
            finishMining(world, mission);
        return complete(world, mission);
    }
    // A planet can be neither moved nor given up while a fleet of its own is out.
    if (!mission.units.empty())
        unload(mission, required(visitPlanet(world, mission.from), "没有这颗星球！"));
    // Matches by address, so exactly this mission goes. The reference is dead from here on, for
    // the caller as well.
    world.missions.remove_if([&](const Mission& other) { return &other == &mission; });
}

std::string targetOwner(World& world, const Place& target)
{
    if (target.x == 0)
        return isLair(target) ? lairName(target) : nebulaName(target);
    const Planet* planet = world.findPlanet(target);
    // An unowned planet shows the NPC name only in the NPC slot; elsewhere, or with no planet at
    // all, the name is empty.
    return planet && !planet->owner.empty() ? planet->owner : target.z == NpcSlot ? NpcName : "";
}

// The target's owner is looked up at filing, so a report made after a change of hands names the
// new one. `fromUser` stays the mission's owner, whoever receives the report.
void reportMission(World& world, const Mission& mission, std::string title, Value detail, Commander* recipient)
{
    file(world, recipient ? *recipient : world.commander(mission.owner),
         {.category = mission.kind == Kind::Probe ? Report::Category::Probe : Report::Category::Notice,
          .letter = ruleOf(mission.kind).letter,
          .title = std::move(title),
          .from = mission.from,
          .fromUser = mission.owner,
          .to = mission.to,
          .toUser = targetOwner(world, mission.to),
          .detail = std::move(detail)});
}

} // namespace quarn::sandbox
