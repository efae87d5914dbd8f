// The galaxy map, bookmarks and sensor sweeps.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Reward.h"
#include "sandbox/rules/Travel.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t MaxBookmarks = 50;
// Charged to the planet that sweeps, whatever the sweep finds.
constexpr Resources SweepCost = {0, 0, 30'000};

/// 1 for an owner who looks stronger than the viewer, 2 for an equal, 3 for a weaker one.
int strengthBand(const World& world, const Commander& viewer, const Commander* owner)
{
    // A planet without a known commander counts as weaker.
    if (!owner)
        return 3;
    // While a disguise lasts it replaces the comparison of scores: disguise 1 looks stronger,
    // another value weaker, and neither ever looks equal.
    if (owner->disguisedUntil > world.now)
        return owner->disguise == 1 ? 1 : 3;
    // Equal means between half and double the viewer's score, both included. For a viewer with 100
    // points, an owner with 201 gives 1, one with 50 to 200 gives 2 and one with 49 gives 3.
    // Doubling either side avoids a division.
    return owner->score() > 2 * viewer.score() ? 1 : 2 * owner->score() < viewer.score() ? 3 : 2;
}

Value planetRow(Call& call, const Planet& planet)
{
    // Null for a planet whose owner is not a commander. Such a row has user id 0, the NPC name and
    // no legion.
    const Commander* owner = call.world.findCommander(planet.owner);
    return Value::record({{"position", planet.place.text()},
                          {"StarName", planet.name},
                          {"pic", planet.type},
                          {"size", totalLand(planet)},
                          {"temp", temperatureAt(planet.place)},
                          {"HasMoon", int{planet.hasMoon}},
                          {"HasRelic", int{planet.ruins.total() > 0}},
                          {"RelicMetal", planet.ruins.metal},
                          {"RelicCrystal", planet.ruins.crystal},
                          {"userid", owner ? owner->id : 0},
                          {"Username", owner ? owner->name : NpcName},
                          {"league_name", owner ? call.world.legionNameOf(*owner) : ""},
                          {"level", strengthBand(call.world, call.me(), owner)},
                          {"isFriend", int{call.me().friends.contains(planet.owner)}}});
}

/// A free slot has only its position.
Value slotRow(Call& call, const Place& place)
{
    if (isFree(call.world, place))
        return Value::record({{"position", place.text()}});
    // A slot that is not free but has no stored planet belongs to an NPC, and npcPlanet supplies
    // what the row shows.
    const Planet* planet = call.world.findPlanet(place);
    return planetRow(call, planet ? *planet : npcPlanet(call.world, place));
}

Value listSystem(Call& call)
{
    Value rows = Value::list();
    // Arguments 3 and 4 choose the system, and the loop walks its slots from 1 to Place::Slots.
    // Wrong coordinates already fail at the first slot, before a row is added.
    for (Place place = {call.integer(3), call.integer(4), 1}; place.z <= Place::Slots; ++place.z) {
        require(place.isInGalaxy(), "请输入正确的坐标！");
        // Free slots are left out here. slotRow can still describe them because a bookmark may
        // point to one.
        if (!isFree(call.world, place))
            rows.push(slotRow(call, place));
    }
    return rows;
}

bool hasTreasure(const World& world, const Planet& planet)
{
    // Compares days and not a span of hours: a planet searched late one day can be searched again
    // as soon as the next day begins.
    return dayOf(planet.searchedAt) != dayOf(world.now);
}

Value listSpace(Call& call)
{
    // The system's rows become the single element of an outer list, which carries the treasure
    // flag. The flag is about the planet in argument 0, not about the system listed.
    return Value::list({listSystem(call)}, {{"ifDeposite", int{hasTreasure(call.world, call.planet(0))}}});
}

Value searchTreasure(Call& call)
{
    Planet& planet = call.planet(1);
    require(hasTreasure(call.world, planet), "今天已经勘探过这颗星球了！");
    planet.searchedAt = call.world.now;
    // One roll scales all three resources, so they keep their ratio of 3 to 2 to 1: a roll of 10
    // gives 3000, 2000 and 1000, a roll of 30 gives 9000, 6000 and 3000. The find goes to the
    // planet that was searched.
    const Reward find{.resources = Resources{300, 200, 100} * call.world.dice.between(10, 30)};
    grant(call.world, planet, find);
    return concat("勘探队发现了", find.text(), "。");
}

Value listBookmarks(Call& call)
{
    return pageOf(reversed(call.me().bookmarks), call.integer(1), [&](const Place& at) { return slotRow(call, at); });
}

Value addBookmark(Call& call)
{
    std::vector<Place>& bookmarks = call.me().bookmarks;
    const Place place = call.place(0);
    require(place.isInGalaxy(), "请输入正确的坐标！");
    require(std::ranges::count(bookmarks, place) == 0, "这个位置已经在位标里了！");
    // Tested before the new place is added, so the fiftieth bookmark is still accepted and the
    // next one refused.
    require(bookmarks.size() < MaxBookmarks, "位标已满，请先删除一些！");
    bookmarks.push_back(place);
    recordDeed(call.world, call.me(), Deed::Bookmarked);
    return true;
}

Value deleteBookmark(Call& call)
{
    // std::erase returns the number of places removed, so zero means that there was no such
    // bookmark.
    require(std::erase(call.me().bookmarks, call.place(0)), "没有这个位标！");
    return true;
}

Value movementRow(const World& world, const Mission& mission)
{
    // A mission keeps its from and to when it turns back. Both phases that lead home therefore
    // swap the two places below, so that the row shows the way the fleet is flying now.
    const bool isHomeward = mission.phase == Mission::Phase::Returning || mission.phase == Mission::Phase::Recalled;
    const char* state = isHomeward                                 ? "返航"
                        : mission.phase == Mission::Phase::Staying ? "停留"
                                                                   : ruleOf(mission.kind).name;
    return Value::record({{"type", ruleOf(mission.kind).letter},
                          {"startPlace", (isHomeward ? mission.to : mission.from).text()},
                          {"endPlace", (isHomeward ? mission.from : mission.to).text()},
                          {"time", secondsUntil(mission.dueAt, world.now)},
                          {"status", state}});
}

Value sweep(Call& call)
{
    World& world = call.world;
    Planet& base = call.planet(1);
    const Place target = call.place(2);
    // Outside the galaxy or at a free slot the sweep is refused before anything is paid.
    require(target.isInGalaxy() && !isFree(world, target), "这个位置没有星球！");
    spend(base, SweepCost);
    recordDeed(world, call.me(), Deed::Swept);

    Value answer = Value::list();
    for (const Mission& mission : world.missions) {
        // Missions bound for the target are always listed. Those that started there are left out
        // if their destination lies outside the galaxy. Returning fleets are matched by the same
        // places as on their way out.
        if (mission.to == target || (mission.from == target && mission.to.isInGalaxy()))
            answer.push(movementRow(world, mission));
    }
    // The count is that of the rows gathered above. The rate is for display and has no influence
    // on which missions are listed: a sensor building at 5 shows 75%.
    return answer.set("cout", answer.size())
        .set("name", targetOwner(world, target))
        .set("rate", concat(70 + base.buildings[gamedata::Building_SensorPhalanx], '%'));
}

constexpr Method Table[] = {
    {"starMapService.getMap", listSystem, Method::Query, 5},
    {"starMapService.getSpaceMap", listSpace, Method::Query, 5},
    {"starMapService.getDeposit", searchTreasure, Method::Command, 0, Method::AsFault},
    {"starMapService.getMyMap", listBookmarks, Method::Query},
    {"starMapService.addMyMap", addBookmark, Method::Command, 3},
    {"starMapService.delMyMap", deleteBookmark, Method::Command, 1},
    {"starMapService.getStarExplorer", sweep, Method::Command},
};

} // namespace

Methods mapMethods()
{
    return Table;
}

} // namespace quarn::sandbox
