/*
 * Creates planets and finds them by place. NPC planets are computed from their coordinates and
 * stored on the first visit; founded ones are stored at once with an owner.
 */
#include "sandbox/rules/Galaxy.h"

#include "sandbox/rules/Economy.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr int FirstLand = 163;

Planet barePlanet(const World& world, const Place& place, std::string name)
{
    // The type depends on the coordinates alone, so a place yields the same type whenever its
    // planet is made.
    Planet planet{.place = place,
                  .name = std::move(name),
                  .type = (place.x * 5 + place.y * 7 + place.z * 3) % Planet::Types,
                  .land = FirstLand,
                  .stock = {5000, 5000, 2000},
                  .producedAt = world.now};
    // Comes last because the limit is worked out from the finished planet.
    planet.population = populationLimit(planet);
    return planet;
}

} // namespace

bool isFree(World& world, const Place& place)
{
    // The NPC slot is never free, even while its planet is not stored.
    return place.isInGalaxy() && place.z != NpcSlot && !world.findPlanet(place);
}

Planet npcPlanet(const World& world, const Place& place)
{
    Planet planet = barePlanet(world, place, NpcName);
    planet.stock = {40'000, 30'000, 15'000};
    planet.ruins = {8000, 4000, 0};
    for (const BuildingID id : {Building_Metal, Building_Crystal, Building_HH, Building_SolarPlant})
        planet.buildings[id] = 3;
    planet.units = {{Fleet_LightFighter, 8 * place.x}, {guardUnit(Guard_RocketLauncher), place.x}};
    return planet;
}

Planet* visitPlanet(World& world, const Place& place)
{
    Planet* planet = world.findPlanet(place);
    if (!planet && place.isInGalaxy() && place.z == NpcSlot)
        planet = &world.planets.emplace_back(npcPlanet(world, place));
    // Stock is brought up to date on each visit, also for a planet stored earlier.
    return planet ? &produce(world, *planet) : nullptr;
}

Planet& foundPlanet(World& world, const Commander& owner, const Place& place, std::string name)
{
    Planet& planet = world.planets.emplace_back(barePlanet(world, place, std::move(name)));
    planet.owner = owner.name;
    return planet;
}

} // namespace quarn::sandbox
