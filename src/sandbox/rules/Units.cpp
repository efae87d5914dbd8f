#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

namespace {

// clang-format off
constexpr std::array<Resources, ShipKinds + GuardKinds> Costs = {{
    {0, 200, 50}, {60, 20, 0}, {400, 200, 50}, {600, 300, 50}, {500, 400, 0}, {0, 100, 0}, {8000, 10'000, 5000},
    {800, 500, 150}, {1400, 600, 150}, {3500, 1600, 700}, {6000, 3500, 1000}, {11'000, 6000, 2000},
    {42'000, 26'000, 9000}, {600'000, 450'000, 150'000},
    // defences
    {200, 0, 0}, {300, 120, 0}, {600, 250, 0}, {1200, 700, 150}, {12'000, 7000, 2500}, {500, 0, 150},
    {1200, 300, 800}, {200'000, 160'000, 60'000},
}};
// clang-format on

} // namespace

Unit unitOf(gamedata::ArmyKind kind, int id)
{
    require(gamedata::findFacility(gamedata::armies(kind), id), "没有这种部队！");
    return kind == gamedata::ArmyKind::Fleet ? id : guardUnit(id);
}

const gamedata::FacilityRow& rowOf(Unit unit)
{
    return required(gamedata::findFacility(gamedata::armies(kindOf(unit)), idOf(unit)), "没有这种部队！");
}

Refit refitOf(const Commander& commander, Unit unit)
{
    const auto found = commander.refits.find(unit);
    return found == commander.refits.end() ? Refit{} : found->second;
}

const gamedata::LevelRow& figuresOf(const Commander& commander, Unit unit)
{
    const Refit refit = refitOf(commander, unit);
    return required(gamedata::findLevel(kindOf(unit), idOf(unit), refit.level, refit.nation), "没有这种部队！");
}

Resources unitCost(Unit unit)
{
    return Costs.at(static_cast<std::size_t>(unit));
}

Resources worthOf(const Units& units)
{
    Resources worth;
    for (const auto& [unit, count] : units)
        worth += unitCost(unit) * static_cast<double>(count);
    return worth;
}

double capacityOf(const Commander& commander, const Units& units)
{
    double capacity = 0;
    for (const auto& [unit, count] : units)
        capacity += static_cast<double>(figuresOf(commander, unit).loadAmount * count);
    return capacity;
}

Count countOf(const Units& units, Unit unit)
{
    const auto found = units.find(unit);
    return found == units.end() ? 0 : found->second;
}

void addUnits(Units& units, const Units& more)
{
    for (const auto& [unit, count] : more) {
        if (count > 0)
            units[unit] += count;
    }
}

void takeUnits(Units& units, const Units& taken)
{
    for (const auto& [unit, count] : taken) {
        require(count <= countOf(units, unit), "星球上没有这么多部队！");
        units[unit] -= count;
        if (units[unit] == 0)
            units.erase(unit);
    }
}

} // namespace quarn::sandbox
