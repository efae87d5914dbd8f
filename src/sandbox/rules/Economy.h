#pragma once

#include "sandbox/world/World.h"

// What a planet yields and holds, and how things are paid for.

namespace quarn::sandbox {

inline constexpr int LandPerTerraformer = 10;
inline constexpr double HiddenPerStorageLevel = 20'000;

/// What a mine of that level yields in an hour, before the planet's type and power count.
double mineOutput(int resource, int level);
double storageLimit(int level);
/// The electricity that a building of that level gives; negative for one that uses it.
double buildingPower(int building, int level);

struct Power {
    double total = 0;
    double used = 0;

    double spare() const { return std::max(0.0, total - used); }
};

Power powerOf(World& world, const Planet& planet);
/// The type's bonus on each resource, in percent.
Resources typeBonus(int type);
Resources hourlyOutput(World& world, const Planet& planet);
Resources storageOf(const Planet& planet);
int populationLimit(const Planet& planet);
int totalLand(const Planet& planet);
int usedLand(const Planet& planet);

/// Brings stock and population up to the world's time. Whoever reads them, or changes what they depend on, calls it
/// first.
Planet& produce(World& world, Planet& planet);

/// These refuse when there is too little.
void spend(Planet& planet, const Resources& cost);
void spendCores(Commander& commander, Count price);
void spendGiftMoney(Commander& commander, Count price);
void spendShards(Commander& commander, Count price);

} // namespace quarn::sandbox
