// The full snapshot and the lighter refresh.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Facilities.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Neighbours.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/rules/Tasks.h"
#include "sandbox/rules/Units.h"
#include "sandbox/services/ReportRows.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

// The row pairs the present level with the price and time of the next one: a facility at level 3
// is sent as 3 with what level 4 costs.
Value levelRows(const Commander& me, const Planet& planet, Job::Kind kind, int count)
{
    Value rows = Value::list();
    for (int id = 0; id < count; ++id) {
        const int level = levelOf(me, planet, kind, id);
        // For buildings and techs the order's last number is the level to reach, not a quantity.
        // In unitRows() the same place holds 1, which makes the time that of a single unit.
        const Order next = {kind, id, level + 1};
        const Resources cost = costOf(next);
        rows.push(Value::list({level, id, cost.metal, cost.crystal, cost.hh, secondsFor(next, planet), 0, 0, 0}));
    }
    return rows;
}

// The ids sent start at 0 in each table, so `first` shifts them to the Unit that costs, refits and
// counts are kept under. The order for secondsFor() takes the unshifted id, because its kind
// already tells ships from guards.
Value unitRows(const Commander& me, const Planet& planet, Job::Kind kind, Unit first, int count)
{
    Value rows = Value::list();
    for (int id = 0; id < count; ++id) {
        const Resources cost = unitCost(first + id);
        const Refit refit = refitOf(me, first + id);
        rows.push(
            Value::list({countOf(planet.units, first + id), id, cost.metal, cost.crystal, cost.hh,
                         secondsFor({kind, id, 1}, planet), refit.level, refit.nation, refit.attackAdd, refit.hpAdd}));
    }
    return rows;
}

Value unitCounts(const Planet& planet, Unit first, int count)
{
    Value counts = Value::list();
    for (int id = 0; id < count; ++id)
        counts.push(countOf(planet.units, first + id));
    return counts;
}

// The amount goes out as BuildingLevel for each kind of job, and the time left is rounded up to
// whole seconds, so a job still running never shows 0.
Value jobRows(const World& world, const Planet& planet)
{
    Value rows = Value::list();
    for (const Job& job : planet.jobs) {
        rows.push(Value::record({{"BuildingType", static_cast<int>(job.kind)},
                                 {"BuildingId", job.facility},
                                 {"BuildingSeq", job.id},
                                 {"BuildableTime", secondsUntil(job.dueAt, world.now)},
                                 {"BuildingLevel", job.amount}}));
    }
    return rows;
}

Value planetRows(World& world, const Commander& me)
{
    Value rows = Value::list();
    for (const Planet* planet : world.planetsOf(me.name))
        rows.push(Value::record({{"name", planet->name}, {"position", planet->place.text()}, {"pic", planet->type}}));
    return rows;
}

Value trafficRows(World& world, const Commander& me)
{
    Value rows = Value::list();
    for (const Planet* planet : world.planetsOf(me.name)) {
        // Only a mission that starts from the planet makes it busy; one that is merely heading
        // there does not. The pointer from findBy() serves as the yes or no.
        const bool isBusy = findBy(world.missions, &Mission::from, planet->place);
        rows.push(Value::record({{"star", planet->place.text()}, {"fleetstatus", int{isBusy}}}));
    }
    return rows;
}

Value planetRecord(World& world, const Planet& planet)
{
    // Stocks are fractional inside the world. Rounding down keeps the client from showing a unit
    // that is not there yet: 10.9 metal is sent as 10.
    const Resources stock = planet.stock.floored();
    const Resources output = hourlyOutput(world, planet);
    const Resources storage = storageOf(planet);
    const Resources bonus = typeBonus(planet.type);
    const Power power = powerOf(world, planet);
    return Value::record({
        {"Username", planet.owner},
        {"StarName", planet.name},
        {"StarXYZ", planet.place.text()},
        {"StarSize", totalLand(planet)},
        {"UsedSize", usedLand(planet)},
        {"Pic", planet.type},
        {"Temp", temperatureAt(planet.place)},
        {"Metal", stock.metal},
        {"Crystal", stock.crystal},
        {"HH", stock.hh},
        {"MetalOut", output.metal},
        {"CrystalOut", output.crystal},
        {"HHOut", output.hh},
        {"wood_capa", storage.metal},
        {"iron_capa", storage.crystal},
        {"food_capa", storage.hh},
        {"MetalPercent", concat("+", bonus.metal, "%")},
        {"CrystalPercent", concat("+", bonus.crystal, "%")},
        {"HHPercent", concat("+", bonus.hh, "%")},
        {"RemainEnergy", power.spare()},
        {"TotalEnergy", power.total},
        {"HasMoon", int{planet.hasMoon}},
        {"HasRelic", int{planet.ruins.total() > 0}},
        {"RelicMetal", planet.ruins.metal},
        {"RelicCrystal", planet.ruins.crystal},
        {"RenameTime", timeText(planet.renamedAt)},
        {"ExamineTime", timeText(planet.searchedAt)},
        {"Jumptime", timeText(planet.movedAt)},
        {"ProtectTime", secondsUntil(planet.shieldedUntil, world.now)},
        {"People", std::floor(planet.population)},
        {"StarPeople", populationLimit(planet)},
        {"FakeTime", 0},
    });
}

// Building this record changes the world: the day's login mark is set while its old value is read.
// The first snapshot of a day therefore sends iflogin 1 and later ones 0, so call this once for
// each answer.
Value userRecord(World& world, Commander& me)
{
    // This opens the gift packs. On the day of a commander's creation that is left to the tutorial.
    const bool isFirstToday = !std::exchange(today(world, me).hasLoggedIn, true);
    // One remainder serves two fields. `disguise` decides which of them carries it, and the other
    // is sent as 0.
    const Count disguise = secondsUntil(me.disguisedUntil, world.now);
    return Value::record({
        {"time", timeText(world.now)},
        {"iflogin", int{isFirstToday}},
        {"hero_id", me.portrait},
        {"ico", me.portraitPath()},
        {"moneyPoint", me.cores},
        {"suipian", me.shards},
        {"lijin", me.giftMoney},
        {"sptime", secondsUntil(me.nextShipDealAt, world.now)},
        {"addwood", me.compensation.metal},
        {"addiron", me.compensation.crystal},
        {"addfood", me.compensation.hh},
        {"unfake_time", me.disguise == 1 ? disguise : 0},
        {"fake_time", me.disguise == 0 ? disguise : 0},
        {"taskid", tutorialTaskID(me)},
        {"taskstatus", static_cast<int>(tutorialStatus(world, me))},
        {"hastask", 0},
    });
}

Value honourRecord(const World& world, const Commander& me)
{
    // The score is sent as progress within the level. If this level began at 1000 points and the
    // next at 1500, a score of 1200 would give 200 of 500.
    const int level = levelOf(me);
    return Value::record({
        {"Place", rankingPlace(world, me)},
        {"total_level", militaryRank(me)},
        {"total_score", me.score()},
        {"user_level", level},
        {"level_score", me.score() - scoreForLevel(level)},
        {"level_nextscore", scoreForLevel(level + 1) - scoreForLevel(level)},
        {"ForceLv", toText(militaryRank(me))},
        {"OfficerLv", toText(level)},
    });
}

Value legionRecord(World& world, const Commander& me)
{
    const Legion* legion = world.findLegion(me.membership.legion);
    // Without a legion the record has an empty name and no id or level, so a reader must look at
    // the name first.
    if (!legion)
        return Value::record({{"AllianceName", ""}});
    return Value::record({{"AllianceID", legion->id}, {"AllianceName", legion->name}, {"ClanLv", legion->level}});
}

// Picks the planet, passes it through produce() and only then builds the records, which read the
// planet that produce() returned. The rows of planets and traffic cover the commander's other
// planets too.
Value snapshot(Call& call)
{
    World& world = call.world;
    Commander& me = call.me();
    // A client that names a planet which it has lost or moved is led home, or it could never load again.
    Planet* asked = world.findPlanet(Place::parse(call[2].text()));
    // Fetched even when the asked planet is good, since isMain compares addresses. Both names must
    // stay references; a copy of either would make isMain 0 for the home planet.
    Planet& home = world.homeOf(me.name);
    // Unreadable text parses to 0:0:0. A null result is tested before its owner is read, and a
    // planet of somebody else is replaced by the home planet just like a missing one.
    Planet& planet = produce(world, asked && asked->owner == me.name ? *asked : home);
    // Notes when the job list was shown: NowFleeting below carries it, while the answer of
    // refresh() has no jobs.
    planet.jobsShownAt = world.now;

    return Value::record({
        {"service", Value::list({"沙盒"})},
        {"user", userRecord(world, me)},
        {"honour", honourRecord(world, me)},
        {"League", legionRecord(world, me)},
        {"north", me.reputation[0]},
        {"free", me.reputation[1]},
        {"star", planetRecord(world, planet)},
        {"isMain", int{&planet == &home}},
        {"isNPC", 0},
        {"stars", planetRows(world, me)},
        {"starStatus", trafficRows(world, me)},
        {"buildArray", levelRows(me, planet, Job::Kind::Building, BuildingKinds)},
        {"techArray", levelRows(me, planet, Job::Kind::Tech, TechKinds)},
        {"fleetArray", unitRows(me, planet, Job::Kind::Fleet, 0, ShipKinds)},
        {"guardArray", unitRows(me, planet, Job::Kind::Guard, guardUnit(0), GuardKinds)},
        {"NowFleeting", jobRows(world, planet)},
    });
}

/// 2 for a hostile mission that the commander has not seen, else 1 for an own one.
int missionNews(World& world, const Commander& me)
{
    // The highest finding wins, whatever the order of the missions. With lastMissionSeen 7, an own
    // mission 8 gives 1 and a threatening mission 9 raises that to 2. New missions that are
    // neither leave it at 0. Nothing is marked as seen here, so the answer repeats until
    // lastMissionSeen moves on.
    int news = 0;
    for (const Mission& mission : world.missions) {
        if (mission.id > me.lastMissionSeen)
            news = std::max(news, isThreatTo(world, mission, me) ? 2 : int{mission.owner == me.name});
    }
    return news;
}

// The loop runs on to the end, so the last match in the list wins, and null is returned if there
// is none. Battles in which the commander was not the target are passed over. The report stays
// unread, so the next refresh can send it again.
Value newAttack(const Commander& me)
{
    Value newest = nullptr;
    for (const Report& report : me.reports) {
        if (report.category == Report::Category::Battle && !report.isRead && report.toUser == me.name)
            newest = reportRow(report);
    }
    return newest;
}

// Sends the figures that change often for one planet, without prices, levels or jobs. Units go out
// as bare counts, whose position in the list is their id.
Value refresh(Call& call)
{
    World& world = call.world;
    const Commander& me = call.me();
    const Planet& planet = call.planet(0);
    const Resources stock = planet.stock.floored();

    // Some keys mean something else than in the snapshot. Here upgradePoint is the present
    // population and People its limit, while planetRecord() sends them as People and StarPeople.
    // Likewise star is the traffic list here and the planet's record there. The mail and message
    // fields are numbers of unread items, not flags.
    return Value::record({
        {"time", timeText(world.now)},
        {"Metal", stock.metal},
        {"Crystal", stock.crystal},
        {"HH", stock.hh},
        {"moneyPoint", me.cores},
        {"suipian", me.shards},
        {"lijin", me.giftMoney},
        {"sptime", secondsUntil(me.nextShipDealAt, world.now)},
        {"total_level", militaryRank(me)},
        {"north", me.reputation[0]},
        {"free", me.reputation[1]},
        {"upgradePoint", std::floor(planet.population)},
        {"People", populationLimit(planet)},
        {"upgradeTime", 0},
        {"protecttime", secondsUntil(planet.shieldedUntil, world.now)},
        {"star", trafficRows(world, me)},
        {"fleet", unitCounts(planet, 0, ShipKinds)},
        {"guard", unitCounts(planet, guardUnit(0), GuardKinds)},
        {"task", Value::record({{"hastask", 0}})},
        {"hasNewEvent", missionNews(world, me)},
        {"newAttack", newAttack(me)},
        {"hasNewMessage", std::ranges::count(me.reports, false, &Report::isRead)},
        {"hasNewMail", std::ranges::count(me.mails, false, &Mail::isRead)},
        {"hasNewFriend", me.suitors.size()},
        {"NewApply", me.suitors.size()},
        {"tips", Value::list()},
    });
}

// The names lack the prefix that findMethod() adds, so it must not be written here.
constexpr Method Table[] = {
    {"loginService.DoLogin", snapshot, Method::Query, 1},
    {"loginService.getRefresh", refresh, Method::Query, Method::AnyCommander},
};

} // namespace

// The span points at a constexpr array of namespace scope, which lives as long as the program.
Methods snapshotMethods()
{
    return Table;
}

} // namespace quarn::sandbox
