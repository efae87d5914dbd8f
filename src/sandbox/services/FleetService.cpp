// Sending, recalling and listing fleets.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Neighbours.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/rules/Travel.h"
#include "sandbox/rules/Units.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

using Kind = Mission::Kind;
using Phase = Mission::Phase;

namespace {

// The superspace tech adds one slot per level: at level 2 there are seven, and a seventh fleet may
// leave while six are out.
constexpr int FirstFleetSlots = 5;
constexpr Count HurryPrice = 200;
constexpr Count RepeatedRaidPrice = 10;
constexpr Count PaidRaidPrice = 20;

/// Reads "kind,id,count|...".
Units unitsOf(const std::string& text, const MissionRule& rule)
{
    // Entries for the same unit are added together, so "1,3,10|1,3,5" sends 15 of it.
    Units units;
    for (const std::string& entry : split(text, "|")) {
        const std::vector<std::string> fields = split(entry, ",");
        require(fields.size() == 3 && wholeNumber(fields[2]) > 0, "请选择要派出的部队！");
        // Only "1" means a ship; any other kind is read as a guard unit, and the mission's rule
        // then decides whether it may go.
        const Unit unit = unitOf(fields[0] == "1" ? gamedata::ArmyKind::Fleet : gamedata::ArmyKind::Guard,
                                 Value(fields[1]).integer(-1));
        require(rule.admits(unit), "这种部队不能执行这项任务！");
        units[unit] += wholeNumber(fields[2]);
    }
    return units;
}

/// From the ten arguments that both ways of sending begin with.
Mission readMission(Call& call)
{
    Mission mission{.id = call.world.newId(),
                    .owner = call.me().name,
                    .from = call.planet(4).place,
                    .to = call.place(7),
                    .sentAt = call.world.now};
    // The order matters: the kind depends on the target as well as on the letter sent, the units
    // are checked against the rule for that kind, and the objections are sought on the finished
    // mission.
    mission.kind = missionKind(call.text(2), mission.to);
    mission.units = unitsOf(call.text(1, 1000), ruleOf(mission.kind));
    // Recycling is the one kind that may be aimed at the place it starts from.
    require(mission.to != mission.from || mission.kind == Kind::Recycle, "目标不能是出发的星球！");
    if (const char* objection = objectionTo(call.world, mission))
        throw Refusal(objection);
    return mission;
}

// Takes the units and the costs from the base, sets the arrival and stores the mission. It returns
// the stored mission and not the caller's copy, so that changes made afterwards, such as joining a
// group, take effect.
Mission& launch(Call& call, Mission mission, double throttle, bool isHurried)
{
    Commander& me = call.me();
    Planet& base = call.planet(4);
    // All of the commander's missions in the list count, whatever their phase, so a fleet on its
    // way home still holds a slot.
    require(std::ranges::count(call.world.missions, me.name, &Mission::owner)
                < FirstFleetSlots + me.techs[gamedata::Tech_superSpace],
            "在外的舰队已达上限，请提升超空间技术！");
    takeUnits(base.units, mission.units);
    // Only the cargo has to fit; the fuel is not part of it and is added just for the payment.
    require(mission.cargo.total() <= capacityOf(me, mission.units), "舰队装不下这么多资源！");

    const Flight flight = planFlight(me, base, mission, throttle, isHurried);
    // Cargo and fuel are paid in one sum, so the base needs enough hh for both: 1000 as cargo and
    // 300 as fuel take 1300.
    spend(base, mission.cargo + Resources{0, 0, flight.fuel});
    spendCores(me, isHurried ? HurryPrice : 0);
    mission.flight = flight.time;
    mission.dueAt = call.world.now + flight.time;
    recordDeed(call.world, me, Deed::SentMission, static_cast<int>(mission.kind));
    return call.world.missions.emplace_back(std::move(mission));
}

// Free raids are used up first and the rest are paid for. If 10 were free, with 8 used and 5
// wanted, 3 would be paid: the price is 4 * 10 for the repeats plus 3 * 20, so 100 star cores, and
// the counts rise by 2 and 3. Callers pass at least one raid, which keeps the repeats from going
// negative.
void payForRaids(Call& call, Count raids, bool buysMore)
{
    Today& counts = today(call.world, call.me());
    const Count paid = std::max<Count>(0, counts.raids + raids - FreeRaids);
    require(paid == 0 || buysMore, "今日的免费挑战次数不足，勾选购买勋章可以继续挑战！");
    require(counts.paidRaids + paid <= PaidRaids, "今日的挑战次数不足！");
    spendCores(call.me(), (raids - 1) * RepeatedRaidPrice + paid * PaidRaidPrice);
    counts.raids += raids - paid;
    counts.paidRaids += paid;
}

// A group of 0 means that the mission belongs to none. Allies may join only while the fleet is
// still on its way out.
bool isJoinable(World& world, const Mission& mission, const Commander& by)
{
    return mission.group && mission.phase == Phase::Outbound
           && (mission.owner == by.name || areAllies(by, world.commander(mission.owner)));
}

/// The group arrives with the slowest player's fleet; neighbours keep pace.
void joinGroup(Call& call, Mission& newcomer, int group)
{
    World& world = call.world;
    // The newcomer is already in the world's list, but its group is still unset, so it is not
    // found here. That is why the group is assigned last.
    const auto fleets =
        select(world.missions, [&](const Mission& m) { return m.group == group && m.phase == Phase::Outbound; });
    // With no fleets found the first test fails, so the first element is never read from an empty
    // list. One fleet that may be joined is enough, and the first one's target stands for the
    // whole group.
    require(std::ranges::any_of(fleets, [&](const Mission* m) { return isJoinable(world, *m, call.me()); })
                && fleets[0]->to == newcomer.to,
            "这次联合行动已经无法加入！");
    for (const Mission* fleet : fleets) {
        // If the newcomer is due at 100, another player at 140 and a neighbour at 200, all three
        // arrive at 140.
        if (world.commander(fleet->owner).isPlayer())
            newcomer.dueAt = std::max(newcomer.dueAt, fleet->dueAt);
    }
    for (Mission* fleet : fleets)
        fleet->dueAt = newcomer.dueAt;
    newcomer.group = group;
}

Value send(Call& call)
{
    Mission mission = readMission(call);
    const Kind kind = mission.kind;
    // Nebulae have their own method, which also reads the formation and settles which legion may
    // fight there.
    require(kind != Kind::NebulaAttack, "不能对这个目标执行这种任务！");
    const double throttle = call[11].number();
    require(throttle >= 0.1 && throttle <= 1, "请选择正确的航速！");
    // The lower bound of 0 matters: negative cargo would add to the base's stocks when it is paid
    // for.
    for (int resource = 0; resource < Resources::Kinds; ++resource)
        mission.cargo[resource] = static_cast<double>(call.number(14 + resource, 0, Call::MaxAmount));
    if (kind == Kind::Raid || kind == Kind::JointRaid) {
        // A plain raid may be repeated, and a missing or zero number counts as one; a joint raid
        // is always a single one.
        mission.raids = kind == Kind::Raid ? std::max<Count>(1, wholeNumber(call[25])) : 1;
        payForRaids(call, mission.raids, call[10].flag());
    }

    Mission& sent = launch(call, std::move(mission), throttle, call[23].flag());
    if (kind == Kind::JointAttack || kind == Kind::JointRaid) {
        // A positive number names the group to join. Anything else, such as the -1 that the
        // mission list shows for no group, founds one under the mission's own id: mission 812
        // opens group 812, and others join by sending 812.
        if (call.integer(18) > 0)
            joinGroup(call, sent, call.integer(18));
        else
            sent.group = sent.id;
    }
    return true;
}

Value sendToNebula(Call& call)
{
    Mission mission = readMission(call);
    require(mission.kind == Kind::NebulaAttack, "不能对这个目标执行这种任务！");
    mission.formation = static_cast<int>(call.number(10, 0, 3));
    mission.position = static_cast<int>(call.number(11, 0, 4));

    Nebula& nebula = nebulaAt(call.world, mission.to);
    const int legion = legionOf(call.world, call.me()).id;
    // Where no player has stirred yet, the first legion to come takes the challenger's place.
    if (nebula.dueAt == 0 && legion != nebula.holder)
        nebula.challenger = legion;
    // Checked after the place of challenger may have been given away, so the first legion to come
    // passes.
    require(legion == nebula.holder || legion == nebula.challenger, "您的军团没有争夺这片星云的资格！");
    // Runs before the launch, while the new mission is not yet in the list and can't be taken for
    // an earlier one. Fleets on their way home don't count.
    require(std::ranges::none_of(call.world.missions,
                                 [&](const Mission& m) {
                                     return m.kind == mission.kind && m.owner == mission.owner && m.to == mission.to
                                            && (m.phase == Phase::Outbound || m.phase == Phase::Staying);
                                 }),
            "您已经向这片星云派出了舰队！");
    // These fleets fly at full throttle and can't be hurried. Setting the time also closes the
    // challenger's place, since that is given away only while the time is 0.
    nebula.dueAt = launch(call, std::move(mission), 1, false).dueAt + LastCall;
    return true;
}

// Finds a mission that can still be turned back. It doesn't look at the owner, so each caller has
// to check who may recall it.
Mission& missionOf(Call& call)
{
    Mission& mission = required(findBy(call.world.missions, &Mission::id, call.integer(0)), "这支舰队已经返回！");
    require(mission.phase == Phase::Outbound || mission.phase == Phase::Staying, "这支舰队已经在返航途中！");
    return mission;
}

Value recallFleet(Call& call)
{
    Mission& mission = missionOf(call);
    require(mission.owner == call.me().name, "这不是您的舰队！");
    // Nebula fleets are recalled through the other method, where officers have a say and a battle
    // forbids it.
    require(mission.kind != Kind::Missile && mission.kind != Kind::NebulaAttack, "这支部队不能召回！");
    recall(call.world, mission);
    return true;
}

Value recallFromNebula(Call& call)
{
    Mission& mission = missionOf(call);
    const Commander& me = call.me();
    require(mission.kind == Kind::NebulaAttack, "这支部队不能召回！");
    // The owner's present legion counts, so an officer can send home only fleets of commanders who
    // belong to it now.
    require(mission.owner == me.name
                || (isOfficer(me) && call.world.commander(mission.owner).membership.legion == me.membership.legion),
            "只有军团长和副军团长可以遣返别人的舰队！");
    require(nebulaAt(call.world, mission.to).state != Nebula::State::Battle, "舰队正在交战，不能召回！");
    recall(call.world, mission);
    return true;
}

Value missionRow(World& world, const Mission& mission)
{
    const Commander& owner = world.commander(mission.owner);
    Value units = Value::list();
    for (const auto& [unit, count] : mission.units) {
        // The refit is that of the fleet's owner, not of whoever looks at the list.
        const Refit refit = refitOf(owner, unit);
        units.push(Value::record({{"id", idOf(unit)},
                                  {"num", count},
                                  {"nation", refit.nation},
                                  {"level", refit.level},
                                  {"weapon", refit.attackAdd},
                                  {"life", refit.hpAdd}}));
    }
    // Null where the target is no planet; the row then shows the target's owner in place of a
    // name.
    const Planet* target = world.findPlanet(mission.to);
    // Counts down to the end of the present phase, and is repeated as the stay only while the
    // fleet is staying.
    const Count seconds = secondsUntil(mission.dueAt, world.now);
    return Value::record({{"ID", mission.id},
                          {"Type", ruleOf(mission.kind).letter},
                          {"ifCallBack", static_cast<int>(mission.phase)},
                          {"username", mission.owner},
                          {"enduser", targetOwner(world, mission.to)},
                          {"EndName", target ? target->name : targetOwner(world, mission.to)},
                          {"StartPlace", mission.from.text()},
                          {"EndPlace", mission.to.text()},
                          {"StartTime", timeText(mission.sentAt)},
                          {"EndTime", timeText(mission.dueAt)},
                          {"time", timeText(mission.dueAt)},
                          {"toSec", seconds},
                          {"StayTime", mission.phase == Phase::Staying ? seconds : 0},
                          {"Metal", mission.cargo.metal},
                          {"Crystal", mission.cargo.crystal},
                          {"HH", mission.cargo.hh},
                          {"rand_id", mission.group ? mission.group : -1},
                          {"battlePos", mission.position},
                          {"Battle_type", mission.formation},
                          {"fleet", units}});
}

Value listMissions(Call& call)
{
    // The values are the client's numbers for the three lists, and also bound what it may ask for.
    enum { Own, Hostile, Allied };
    World& world = call.world;
    Commander& me = call.me();
    const Count list = call.number(1, Own, Allied);
    // Comes before the selection, so that whatever the neighbours do now is in this answer and is
    // covered by the last id noted as seen.
    stirNeighbours(world, me);
    me.lastMissionSeen = world.lastId;

    auto missions = select(world.missions, [&](const Mission& mission) {
        // Settles the commander's own missions for all three lists: they appear in the first and
        // are kept out of the other two, even if their group could be joined.
        if (list == Own || mission.owner == me.name)
            return list == Own && mission.owner == me.name;
        if (list == Hostile)
            return isThreatTo(world, mission, me);
        // The test for a legion is needed because two commanders without one would otherwise match
        // as 0 and 0.
        const int legion = world.commander(mission.owner).membership.legion;
        return isJoinable(world, mission, me)
               || (mission.kind == Kind::NebulaAttack && legion && legion == me.membership.legion);
    });
    // Soonest first, with ties in list order. Sorting has to come before paging, or each page
    // would be ordered only within itself.
    std::ranges::stable_sort(missions, {}, &Mission::dueAt);
    return pageOf(missions, call.integer(2), [&](const Mission* mission) { return missionRow(world, *mission); });
}

Value raidCounts(Call& call)
{
    // The first count covers free raids only, because paid ones are booked apart from them.
    const Today& counts = today(call.world, call.me());
    return Value::record(
        {{"count", counts.raids}, {"max", FreeRaids}, {"paycount", counts.paidRaids}, {"paymax", PaidRaids}});
}

constexpr Method Table[] = {
    {"fleetService.xNewfleet", send, Method::Command},
    {"positionService.positionFleet", sendToNebula, Method::Command},
    {"fleetService.fleetBack", recallFleet, Method::Command, 1},
    {"positionService.fleetBack", recallFromNebula, Method::Command, 1},
    {"eventService.getEventRaw", listMissions, Method::Query},
    {"positionService.getAttackCount", raidCounts, Method::Query},
};

} // namespace

Methods fleetMethods()
{
    return Table;
}

} // namespace quarn::sandbox
