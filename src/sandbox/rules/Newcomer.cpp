/*
 * Creates commanders and lifts existing ones to a developed state. `createCommander` appends the
 * commander, fills the bag, founds the home planet and only then calls `welcome`, which needs that
 * home. `makeVeteran` works on a commander who already has a home: levels and land are raised to a
 * minimum, while stock, units, scores and purses are added to, so a second call adds them again.
 * Both find their planets through `freePlace`.
 */
#include "sandbox/rules/Newcomer.h"

#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Genesis.h"
#include "sandbox/rules/Neighbours.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr int HomeSlot = 4;
constexpr int ColonySlot = 5;

using BuildingLevels = std::array<int, BuildingKinds>;
using TechLevels = std::array<int, TechKinds>;

// clang-format off
constexpr BuildingLevels FirstBuildings = {1, 1, 2, 0, 1, 1, 1, 2, 0, 0, 1, 1, 1};
// Kinds beyond the end of the list start at level 0, here as in the building tables.
constexpr TechLevels FirstTechs = {0, 0, 0, 1, 0, 1};
constexpr PartCount FirstParts[] = {
    {1000, 120}, {1010, 120}, {1020, 40}, {1030, 40}, {1001, 12}, {2001, 30}, {2006, 30}, {7001, 20},
    {10001, 10}, {AttackMaterial, 100}, {HpMaterial, 100},
};

constexpr BuildingLevels VeteranBuildings = {20, 19, 25, 8, 20, 18, 20, 20, 5, 15, 18, 18, 18, 10, 5, 20, 3, 1, 2, 1};
constexpr BuildingLevels ColonyBuildings = {10, 9, 12, 1, 8, 8, 4, 6, 0, 0, 8, 8, 8};
constexpr TechLevels VeteranTechs = {10, 25, 10, 10, 15, 15, 10, 20, 10, 15, 25, 20, 5, 25, 5, 5, 5};
// The position in this list is the unit's number, which the loop in `makeVeteran` counts up from
// 0. The order must therefore follow the unit numbers, ships and guards together.
constexpr std::array<Count, ShipKinds + GuardKinds> VeteranUnits = {
    40, 2000, 60, 600, 200, 100, 5, 80, 300, 120, 80, 50, 20, 3, 400, 200, 80, 60, 15, 30, 30, 1,
};
/// Among them all that takes a frigate into either nation's branch.
constexpr int VeteranParts[] = {
    1000, 1001, 1002, 1004, 1010, 1011, 1012, 1020, 1030, 2001, 2006, 2011, 2016, 2021, 2031, 4000, 4010, 4020, 4030,
    4040, 5000, 6000, 7001, 7006, 7021, 9001, 9002, 10001, 10002, 10003, 10009,
};
// clang-format on

Place freePlace(World& world, Place place)
{
    // The slot never changes. The search climbs through the systems and goes on in system 1 of the
    // next x: after {1, Systems, 4} comes {2, 1, 4}. Places before the starting one are not tried.
    while (!isFree(world, place))
        place = place.y < Place::Systems ? Place{place.x, place.y + 1, place.z} : Place{place.x + 1, 1, place.z};
    return place;
}

// Takes the larger level of each pair, so nothing is lost: with a minimum of 20, level 3 becomes
// 20 and level 22 stays.
template<std::size_t N>
void raise(std::array<int, N>& levels, const std::array<int, N>& least)
{
    for (std::size_t i = 0; i < N; ++i)
        levels[i] = std::max(levels[i], least[i]);
}

} // namespace

Commander& createCommander(World& world, int account, std::string name, int portrait)
{
    // Added at the back, because the neighbours are found by counting from the front of this list.
    Commander& commander = world.commanders.emplace_back(Commander{.id = world.newId(),
                                                                   .account = account,
                                                                   .name = std::move(name),
                                                                   .portrait = portrait,
                                                                   .seenAt = world.now,
                                                                   .developmentScore = 120,
                                                                   .cores = 10'000,
                                                                   .giftMoney = 2000,
                                                                   .shards = 30'000,
                                                                   .reputation = {1000, 1000},
                                                                   .medals = {10, 5, 2, 1},
                                                                   .bag = emptyBag(),
                                                                   .techs = FirstTechs});
    for (const PartCount& parts : FirstParts)
        addParts(commander, parts.id, parts.count);

    // The home takes the first free slot 4 from `FirstSystem` upward, so later players settle in
    // later systems once earlier ones are taken.
    Planet& home = foundPlanet(world, commander, freePlace(world, {1, FirstSystem, HomeSlot}), "母星");
    home.type = 0;
    home.buildings = FirstBuildings;
    home.stock = {80'000, 60'000, 50'000};
    home.units = {{Fleet_LightFighter, 60},
                  {Fleet_Maintainship, 2},
                  {Fleet_LargeCargo, 3},
                  {Fleet_Probe, 5},
                  {Fleet_ColonyShip, 1},
                  {Fleet_Recycler, 2},
                  {guardUnit(Guard_RocketLauncher), 5},
                  {guardUnit(Guard_LargeShield), 2}};
    // The day of creation counts as a day with a login.
    today(world, commander).hasLoggedIn = true;
    // Must come after the home is founded, since the letters, reports and missions use its place.
    welcome(world, commander);
    return commander;
}

void makeVeteran(World& world, Commander& commander)
{
    // Called while the buildings still have their old levels; the raise follows below.
    Planet& home = produce(world, world.homeOf(commander.name));
    // A level under way would end below the new one.
    std::erase_if(home.jobs, [](const Job& job) { return job.kind == Job::Kind::Building; });
    raise(home.buildings, VeteranBuildings);
    raise(commander.techs, VeteranTechs);
    home.land = std::max(home.land, 400);
    home.hasMoon = true;
    home.stock += {20'000'000, 15'000'000, 10'000'000};
    // Set after the levels, the land and the moon, because the limit is worked out from the planet
    // as it stands at this point.
    home.population = populationLimit(home);
    for (Unit unit = 0; const Count count : VeteranUnits)
        home.units[unit++] += count;

    // A commander who already has a second planet gets no other, so repeated calls don't add
    // colonies. The search starts at slot 5 of the home's own system.
    if (world.planetsOf(commander.name).size() == 1) {
        const Place place = freePlace(world, {home.place.x, home.place.y, ColonySlot});
        Planet& colony = foundPlanet(world, commander, place, "前哨");
        colony.buildings = ColonyBuildings;
        colony.stock = {600'000, 400'000, 200'000};
        colony.units = {{Fleet_LightFighter, 100}, {Fleet_LargeCargo, 20}, {guardUnit(Guard_LightLaser), 30}};
    }

    commander.lesson = {};
    // From the starting purses these sums give round totals: 500,000 cores, 100,000 gift money,
    // 1,000,000 shards and 200,000 of each reputation.
    commander.developmentScore += 400'000;
    commander.battleScore += 60'000;
    commander.cores += 490'000;
    commander.giftMoney += 98'000;
    commander.shards += 970'000;
    for (Count& reputation : commander.reputation)
        reputation += 199'000;
    for (Count& medals : commander.medals)
        medals += 200;
    // The division picks out the parts numbered 9000 to 9999: 9001 and 9002 come twice, whereas
    // 10001 gives 10 and comes 500 times.
    for (const int part : VeteranParts)
        tryAddParts(commander, part, part / 1000 == 9 ? 2 : 500);
    for (const int material : {AttackMaterial, HpMaterial})
        tryAddParts(commander, material, 20'000);
}

} // namespace quarn::sandbox
