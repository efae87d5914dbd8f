/*
 * Prices, times and describes orders for buildings, technologies, ships and defences. Two constant
 * tables hold a row for each building and technology, found by its id, with the price of the first
 * level and a function for the figure that a level brings. The price of a higher level grows
 * geometrically from that row, while a batch costs its count times a unit price. Build time is
 * derived from the price, so changing a price also changes how long the work takes.
 */
#include "sandbox/rules/Facilities.h"

#include "runtime/core/Numbers.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr double CostGrowth = 1.4;
// Added on top of the work itself, not a lower clamp: 10 seconds of work take 15.
constexpr int LeastSeconds = 5;

// A row carries no id and is found by its position alone, so the rows must stand in the order of
// the ids.
struct Ladder {
    Resources firstCost;
    /// "#" stands for the figure.
    const char* effect;
    // A plain function pointer, so a lambda in the tables can't capture; fixed parameters go into
    // template arguments instead.
    double (*figure)(int level);
};

// linear<5, 10> gives 25 at level 3: 10 + 5 * 3.
template<int Step, int Start = 0>
double linear(int level)
{
    return Start + Step * level;
}

template<int Resource>
double output(int level)
{
    return mineOutput(Resource, level);
}

template<BuildingID Plant>
double power(int level)
{
    return buildingPower(Plant, level);
}

// clang-format off
constexpr std::array<Ladder, BuildingKinds> Buildings = {{
    {{120, 30, 0}, "产量#", output<0>},
    {{100, 50, 0}, "产量#", output<1>},
    {{150, 60, 0}, "电力#", power<Building_SolarPlant>},
    {{300, 200, 0}, "协防#分钟", linear<5, 10>},
    {{250, 100, 50}, "建速+#%", linear<10>},
    {{220, 80, 0}, "产量#", output<2>},
    {{150, 250, 100}, "研速+#%", linear<10>},
    {{300, 150, 50}, "造速+#%", linear<10>},
    {{2000, 1200, 400}, "修复#%", linear<2>},
    {{900, 360, 180}, "电力#", power<Building_FusionReactor>},
    {{300, 0, 0}, "容量#", storageLimit},
    {{250, 120, 0}, "容量#", storageLimit},
    {{250, 200, 0}, "容量#", storageLimit},
    {{600, 400, 100}, "保护#", [](int level) { return HiddenPerStorageLevel * level; }},
    {{1500, 1000, 300}, "导弹井#级", linear<1>},
    {{1200, 900, 400}, "人口#", linear<100, 1000>},
    {{2000, 4000, 2000}, "精度#%", linear<1, 70>},
    {{20'000, 40'000, 20'000}, "航时-#%", linear<9, 9>},
    {{50'000, 25'000, 5000}, "建速+#%", linear<50>},
    {{0, 25'000, 50'000}, "面积+#", linear<LandPerTerraformer>},
}};

// A row put in the middle shifts the price and text of every id after it. One row too few still
// compiles, but leaves the last id with null pointers for its text and figure.
constexpr std::array<Ladder, TechKinds> Techs = {{
    {{100, 150, 50}, "电力+#%", linear<2>},
    {{400, 0, 0}, "生命+#%", linear<2>},
    {{0, 300, 150}, "舰队#支", linear<1, 5>},
    {{100, 250, 100}, "侦察#级", linear<1>},
    {{200, 100, 0}, "攻击+#%", linear<1>},
    {{0, 250, 100}, "能量#级", linear<1>},
    {{300, 500, 200}, "网络#级", linear<1>},
    {{400, 600, 150}, "航速+#%", linear<2>},
    {{800, 200, 0}, "攻击+#%", linear<2>},
    {{200, 600, 0}, "护盾+#%", linear<2>},
    {{0, 400, 600}, "算力#级", linear<1>},
    {{400, 0, 600}, "燃烧#级", linear<1>},
    {{2000, 4000, 1000}, "攻击+#%", linear<1>},
    {{1000, 300, 100}, "离子#级", linear<1>},
    {{1500, 1500, 1000}, "能耗-#%", linear<1>},
    {{2000, 4000, 1200}, "航速+#%", linear<2>},
    {{20'000, 40'000, 20'000}, "引力#级", linear<1>},
}};
// clang-format on

const Ladder& ladderOf(const Order& order)
{
    // Expects a levelled order, since any kind but Building is looked up among the technologies.
    // An id outside the table makes at() throw.
    const auto index = static_cast<std::size_t>(order.facility);
    return order.kind == Job::Kind::Building ? Buildings.at(index) : Techs.at(index);
}

/// The resources that the planet works up in a second.
double workRate(Job::Kind kind, const Planet& planet)
{
    // Ten percent for each level of the workshop, so level 5 works at 1.5 times the base rate.
    const auto boost = [&](BuildingID workshop) { return 1 + 0.1 * planet.buildings[workshop]; };
    const double nanites = 1 + 0.5 * planet.buildings[Building_NMFactory];
    // Research returns before the nanites count: they speed up building, ships and defences, but
    // not technologies.
    if (kind == Job::Kind::Tech)
        return 80 * boost(Building_ResearchLab);
    // A Building_RobotFactory at level 5 and a Building_NMFactory at level 2 give 2 * 80 * 1.5 =
    // 240 resources a second for buildings.
    return nanites * (kind == Job::Kind::Building ? 80 * boost(Building_RobotFactory) : 200 * boost(Building_Shipyard));
}

} // namespace

const FacilityRow& rowOf(Job::Kind kind, int facility)
{
    // The order must match the numeric values of Job::Kind, which serve as the index.
    const std::array catalogues = {guards(), fleets(), buildings(), techs()};
    return required(findFacility(catalogues.at(static_cast<std::size_t>(kind)), facility), "没有这个建造项目！");
}

int levelOf(const Commander& commander, const Planet& planet, Job::Kind kind, int facility)
{
    // Going through rowOf refuses an unknown id before it is used as an index. Any kind but
    // Building reads the commander's technologies, so the call suits levelled kinds only.
    const auto index = static_cast<std::size_t>(rowOf(kind, facility).id);
    return kind == Job::Kind::Building ? planet.buildings.at(index) : commander.techs.at(index);
}

int topLevel(Job::Kind kind, int facility)
{
    return kind == Job::Kind::Building && facility == Building_JumpGate ? 10 : 30;
}

Resources costOf(const Order& order)
{
    const auto amount = static_cast<double>(order.amount);
    // The amount is a number of units here, but the level to reach below.
    if (!order.isLeveled())
        return unitCost(order.kind == Job::Kind::Fleet ? order.facility : guardUnit(order.facility)) * amount;
    // An empty price means that there is no such level, not that it is free; secondsFor would
    // still give it 5 seconds.
    if (order.amount > topLevel(order.kind, order.facility))
        return {};
    // The exponent is amount - 1, so level 1 costs exactly the row's price. The first building
    // costs 120 and 30 at level 1, and at level 3, times 1.96, 235 and 58 after rounding down.
    return (ladderOf(order).firstCost * std::pow(CostGrowth, amount - 1)).floored();
}

Count secondsFor(const Order& order, const Planet& planet)
{
    // The second technology costs 400 at level 1; without a lab that is 400 / 80 = 5 seconds of
    // work, 10 in all.
    return LeastSeconds + toInt64(costOf(order).total() / workRate(order.kind, planet));
}

std::string effectOf(const Order& order)
{
    const Ladder& ladder = ladderOf(order);
    const double figure = ladder.figure(static_cast<int>(order.amount));
    // From 100,000 on the figure is shown in units of ten thousand, rounded down: 256,000 becomes
    // 25万.
    return replaceAll(ladder.effect, "#",
                      figure < 100'000 ? toText(figure) : concat(std::floor(figure / 10'000), "万"));
}

bool meetsRequirements(World& world, const Planet& planet, const FacilityRow& row)
{
    // A row without requirements passes, as all_of is true for an empty list.
    return std::ranges::all_of(row.requirements, [&](const Requirement& need) {
        switch (need.kind) {
        case Requirement::Kind::Building:
            return planet.buildings[need.id] >= need.value;
        case Requirement::Kind::Tech:
            return world.commander(planet.owner).techs[need.id] >= need.value;
        case Requirement::Kind::Electricity:
            // Compares the power left over, so a planet with large plants can still fail when its
            // buildings use it up.
            return powerOf(world, planet).spare() >= need.value;
        // Leaves the switch for the return below it; the requirement's id and value play no part
        // for a moon.
        case Requirement::Kind::Moon:
            break;
        }
        return planet.hasMoon;
    });
}

} // namespace quarn::sandbox
