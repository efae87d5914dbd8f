/*
 * Works out what a planet yields, holds and uses, and settles its stock. Stock does not grow by
 * itself: `produce` credits the time since its last run in one step, using the levels of the
 * moment, so it must run before buildings or the owner's technologies change. The output it
 * credits comes from the mine levels, the planet type's bonus and the power balance.
 */
#include "sandbox/rules/Economy.h"

#include "sandbox/rules/Units.h"

#include <numeric>

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr BuildingID Mines[] = {Building_Metal, Building_Crystal, Building_HH};
constexpr BuildingID Stores[] = {Building_MetalStorage, Building_CrystalStorage, Building_HHTank};
constexpr Resources BaseOutput = {1800, 1200, 600};

constexpr std::pair<BuildingID, double> PowerRates[] = {
    {Building_SolarPlant, 60}, {Building_FusionReactor, 150}, {Building_Metal, -10}, {Building_Crystal, -10},
    {Building_HH, -20},
};
constexpr double BasePower = 50;
constexpr double SatellitePower = 25;
constexpr double PopulationPerHour = 600;

// Gives 0 at level 0, 1.1 at level 1 and 2.42 at level 2.
double growth(int level)
{
    return level * std::pow(1.1, level);
}

void take(Count& balance, Count price, std::string_view refusal)
{
    require(price <= balance, refusal);
    balance -= price;
}

} // namespace

// Level 0 still yields the base output; for resource 0, level 1 gives 1800 * 2.1 = 3780.
double mineOutput(int resource, int level)
{
    return std::floor(BaseOutput[resource] * (1 + growth(level)));
}

// Rounded down to whole thousands: level 3 gives 200 * 2.744 = 548.8, so 548000.
double storageLimit(int level)
{
    return std::floor(200 * std::pow(1.4, level)) * 1000;
}

double buildingPower(int building, int level)
{
    for (const auto& [id, rate] : PowerRates) {
        if (id == building)
            return std::round(rate * growth(level));
    }
    return 0;
}

Power powerOf(World& world, const Planet& planet)
{
    Power power{.total = BasePower + SatellitePower * static_cast<double>(countOf(planet.units, Fleet_SolarSatellite))};
    // The sign of the rate picks the side: a level 1 solar plant adds 66 to the total, a level 1
    // metal mine adds 11 to the use.
    for (const auto& [id, rate] : PowerRates)
        (rate > 0 ? power.total : power.used) += std::abs(buildingPower(id, planet.buildings[id]));
    if (const Commander* owner = world.findCommander(planet.owner))
        power.total = std::floor(power.total * (1 + 0.02 * owner->techs[Tech_microwave]));
    return power;
}

// Percentages that follow from the type number alone: type 3 gives 15, then 6 % 7 % 5 = 1, so 5,
// then 9 % 4 = 1, so 5.
Resources typeBonus(int type)
{
    return {5.0 * (type % 5), 5.0 * (type * 2 % 7 % 5), 5.0 * (type * 3 % 4)};
}

Resources hourlyOutput(World& world, const Planet& planet)
{
    const Power power = powerOf(world, planet);
    // A shortage slows all mines alike: 100 of 200 needed halves the output, base output included.
    const double supply = power.used > power.total ? power.total / power.used : 1;
    Resources output;
    for (int kind = 0; kind < Resources::Kinds; ++kind)
        output[kind] = mineOutput(kind, planet.buildings[Mines[kind]]) * (1 + typeBonus(planet.type)[kind] / 100);
    return (output * supply).floored();
}

Resources storageOf(const Planet& planet)
{
    Resources limit;
    for (int kind = 0; kind < Resources::Kinds; ++kind)
        limit[kind] = storageLimit(planet.buildings[Stores[kind]]);
    return limit;
}

int populationLimit(const Planet& planet)
{
    return 1000 + 100 * planet.buildings[Building_Colony];
}

int totalLand(const Planet& planet)
{
    return planet.land + LandPerTerraformer * planet.buildings[Building_Terraformer];
}

int usedLand(const Planet& planet)
{
    return std::accumulate(planet.buildings.begin(), planet.buildings.end(), 0);
}

Planet& produce(World& world, Planet& planet)
{
    const double hours = static_cast<double>(world.now - planet.producedAt) / Hour;
    // Moving the mark makes a second call at the same world time add nothing.
    planet.producedAt = world.now;

    // What was bought or looted may lie above the limit; it stays, and production rests.
    Resources room = storageOf(planet);
    room -= planet.stock;
    planet.stock += (hourlyOutput(world, planet) * hours).within(room);
    // The outer maximum keeps a population above its limit from shrinking.
    planet.population +=
        std::max(0.0, std::min(PopulationPerHour * hours, populationLimit(planet) - planet.population));
    return planet;
}

void spend(Planet& planet, const Resources& cost)
{
    // All three are checked before any is taken, so a refusal leaves the stock whole.
    require(cost.metal <= planet.stock.metal, "金属不足！");
    require(cost.crystal <= planet.stock.crystal, "晶体不足！");
    require(cost.hh <= planet.stock.hh, "核能不足！");
    planet.stock -= cost;
}

void spendCores(Commander& commander, Count price)
{
    take(commander.cores, price, "星核不足！");
}

void spendGiftMoney(Commander& commander, Count price)
{
    take(commander.giftMoney, price, "礼金不足！");
}

void spendShards(Commander& commander, Count price)
{
    take(commander.shards, price, "星辰碎片不足！");
}

} // namespace quarn::sandbox
