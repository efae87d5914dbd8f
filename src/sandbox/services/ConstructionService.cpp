// Level tables, orders, cancelling, speeding up and demolition.

#include "sandbox/rules/Construction.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Units.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

constexpr int TableRows = 5;
constexpr double DemolitionCrew = 200;

// One step of speeding up: what it costs and how much earlier the job then ends.
struct SpeedUp {
    Count price;
    Time saving;
};
/// The items from 3000 on are these three and finishing at once for star cores, then the same four for gift money.
constexpr SpeedUp SpeedUps[] = {{50, 30 * Minute}, {150, 2 * Hour}, {500, 8 * Hour}};
constexpr int FirstSpeedUpItem = 3000;

// Every kind of army other than a fleet is built as a guard job.
Job::Kind jobKindOf(gamedata::ArmyKind kind)
{
    return kind == gamedata::ArmyKind::Fleet ? Job::Kind::Fleet : Job::Kind::Guard;
}

// The kind is a template parameter so that buildings and techs each get a plain function for the
// method table.
template<Job::Kind Kind>
Value levelTable(Call& call)
{
    const Planet& planet = call.planet(3);
    const int id = rowOf(Kind, call.integer(2)).id;
    // The level comes from the client and not from the planet, which serves only to work out the
    // building time.
    const Count level = call.number(1, 0, 1000);
    Value rows = Value::list();
    // Lists the levels after the given one, at most five and none above the top. At level 7 with a
    // top level of 10 the rows are 8, 9 and 10; at the top level the list is empty.
    for (Count next = level + 1; next <= std::min<Count>(level + TableRows, topLevel(Kind, id)); ++next) {
        const Order order = {Kind, id, next};
        const Resources cost = costOf(order);
        rows.push(Value::record({{"level", next},
                                 {"wood", cost.metal},
                                 {"iron", cost.crystal},
                                 {"food", cost.hh},
                                 {"gold", 0},
                                 {"time", secondsFor(order, planet)},
                                 {"other", effectOf(order)}}));
    }
    return rows;
}

// Combines three sources: the price depends on the unit alone, the combat figures on the
// commander, and the time on the planet, reckoned for an order of one unit.
Value unitFigures(Call& call)
{
    const Unit unit = unitOf(call.armyKind(2), call.integer(3));
    const gamedata::LevelRow& figures = figuresOf(call.me(), unit);
    const Resources cost = unitCost(unit);
    return Value::record({{"wood", cost.metal},
                          {"iron", cost.crystal},
                          {"food", cost.hh},
                          {"time", secondsFor({jobKindOf(kindOf(unit)), idOf(unit), 1}, call.planet(0))},
                          {"weapon", figures.attack},
                          {"life", figures.hp},
                          {"shield", figures.shield},
                          {"speed", figures.speed},
                          {"capa", figures.loadAmount},
                          {"consume", figures.hh}});
}

Value build(Call& call)
{
    // The last field of an order is the level to reach for buildings and techs, but the number of
    // pieces for units.
    startJob(call.world, call.planet(0), {Job::Kind::Building, call.integer(4), call.integer(3)});
    return true;
}

Value research(Call& call)
{
    startJob(call.world, call.planet(1), {Job::Kind::Tech, call.integer(5), call.integer(4)});
    return true;
}

Value orderUnits(Call& call)
{
    startJob(call.world, call.planet(3), {jobKindOf(call.armyKind(0)), call.integer(1), call.amount(2)});
    return true;
}

// Levels are cancelled by the id of the building or tech, so the job has to be looked up first;
// units are cancelled by the id of the job itself.
template<Job::Kind Kind>
Value cancelLevel(Call& call)
{
    Planet& planet = call.planet(0);
    cancelJob(planet, required(findJob(planet, Kind, call.integer(4)), "该队列已经结束！").id);
    return true;
}

Value cancelUnits(Call& call)
{
    cancelJob(call.planet(0), call.integer(4));
    return true;
}

Value speedUp(Call& call)
{
    Planet& planet = call.planet(4);
    // This refers into the planet's own list of jobs, so it must not be used once finishJobs has
    // run.
    Job& job = required(findBy(planet.jobs, &Job::id, call.integer(3)), "该队列已经结束！");
    // Brings the item to 0 to 7: the remainder by 4 chooses the step, and the half chooses the
    // currency. Item 3006 becomes 6, so it takes 8 hours off for 500 in gift money; item 3003
    // becomes 3 and takes off all the time left for star cores.
    const Count item = call.number(1, FirstSpeedUpItem, FirstSpeedUpItem + 7) - FirstSpeedUpItem;
    const SpeedUp step = item % 4 < 3 ? SpeedUps[item % 4]
                                      : SpeedUp{finishNowPrice(call.world, planet, job), job.dueAt - call.world.now};
    (item < 4 ? spendCores : spendGiftMoney)(call.me(), step.price);
    job.dueAt -= step.saving;
    recordDeed(call.world, call.me(), Deed::SpedUp);
    // The saving may exceed the time left: 2 hours off a job with 1 hour to go puts its end an
    // hour into the past. Finishing due jobs here lets the result show at once.
    finishJobs(call.world, planet);
    return true;
}

Value demolish(Call& call)
{
    Planet& planet = call.planet(0);
    const int id = rowOf(Job::Kind::Building, call.integer(3)).id;
    // Keeps the level from falling below zero.
    require(planet.buildings[id] > 0, "这座建筑还没有建成！");
    // An order under way names the level it leads to, which was set with the present level in
    // mind.
    require(!findJob(planet, Job::Kind::Building, id), "正在升级的建筑不能拆除！");
    require(planet.population >= DemolitionCrew, "当前星球没有足够的人口！");
    // The crew is used up, and nothing is paid back for the lost level.
    planet.population -= DemolitionCrew;
    --planet.buildings[id];
    recordDeed(call.world, call.me(), Deed::Demolished, id);
    return true;
}

constexpr Method Table[] = {
    {"buildService.getList", levelTable<Job::Kind::Building>, Method::Query},
    {"techService.getList", levelTable<Job::Kind::Tech>, Method::Query},
    {"fleetService.getList", unitFigures, Method::Query, 1},
    {"buildService.build", build, Method::Command, Method::AnyCommander},
    {"techService.tech", research, Method::Command},
    {"fleetService.row", orderUnits, Method::Command, Method::AnyCommander},
    {"buildService.cancelBuild", cancelLevel<Job::Kind::Building>, Method::Command, 3},
    {"techService.cancelTech", cancelLevel<Job::Kind::Tech>, Method::Command, 3},
    {"fleetService.cancel_fleet", cancelUnits, Method::Command, 3},
    {"propService.useProp", speedUp, Method::Command},
    {"buildService.destroyBuild", demolish, Method::Command, Method::AnyCommander},
};

} // namespace

Methods constructionMethods()
{
    return Table;
}

} // namespace quarn::sandbox
