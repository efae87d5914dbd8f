/*
 * Checks the figures worked out for a mission and the units offered for it. The helper estimate
 * sends a hundred frigates from 1:100:3 on a mission of the given kind, and getBattleResult turns
 * that into distance, speed, time, HH use and load, in this order. Levels and stocks come from the
 * shared Model, so a test sets them there before it asks for a result.
 */
#include "game/view/battle/BattleUtils.h"

#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/TechProxy.h"
#include "game/model/core/transaction/battle/Missions.h"

#include <gmock/gmock.h>

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int Frigate = 1;
// One step in the middle coordinate away from the start that estimate uses.
const Location NextSystem(1, 101, 3);

Fleet* ship(int id)
{
    return Model::fleetProxy()->getFleetByID(id);
}

void board(BattleTransaction& mission, Army* type, double amount)
{
    const auto units = make<SimpleArmy>(type);
    units->setAmount(amount);
    mission.add(units);
}

/// A hundred frigates, each of speed 30000, use 8 and capacity 4.
template<class Kind>
BattleResult estimate(const Location& target = NextSystem, double percent = 1, bool cutsTime = false)
{
    const auto mission = make<Kind>();
    mission->setStartLoc(Location(1, 100, 3));
    mission->setEndLoc(target);
    mission->setSpeedPercent(percent);
    mission->setReduceTime(cutsTime);
    board(*mission, ship(Frigate), 100);
    return BattleUtils::getBattleResult(*mission);
}

TEST(BattleUtils, AFlightFollowsDistanceSpeedAndKind)
{
    EXPECT_THAT(estimate<Attack>(Location(1, 100, 8)), FieldsAre(825, 30000, 1142, 21, 400));
    EXPECT_THAT(estimate<Attack>(), FieldsAre(2095, 30000, 1814, 50, 400));
    EXPECT_THAT(estimate<Attack>(Location(4, 5, 6)), FieldsAre(60000, 30000, 9669, 1373, 400));
    EXPECT_THAT(estimate<Attack>(Location()), FieldsAre(0, 30000, 0, 2, 400));
    // Half speed leaves the distance alone and halves the use, but more than doubles the time. The
    // cut in time below gives 1814 * 0.7 = 1269.8, rounded to 1270.
    EXPECT_THAT(estimate<Attack>(NextSystem, 0.5), FieldsAre(2095, 15000, 5123, 25, 400));
    EXPECT_EQ(estimate<Attack>(NextSystem, 1, true).needTime, 1270);
    // A step in the first coordinate counts 20000, as in 3 * 20000 = 60000 above. The product must
    // be formed in floating point, since it would overflow an int.
    EXPECT_EQ(estimate<Attack>(Location(MaxInt, 1, 1)).distance, (MaxInt - 1.0) * 20000);
    EXPECT_EQ(estimate<UniteGuard>().needHH, 300);
    EXPECT_EQ(estimate<Assault>(NextSystem, 1, true).needTime, 42);
}

TEST(BattleUtils, SomeKindsHaveFixedFiguresWhateverTheOptions)
{
    // Half speed and the cut in time are passed in and must leave no trace: a time of 600 would
    // otherwise become 420.
    EXPECT_THAT(estimate<NebulaAttack>(NextSystem, 0.5, true), FieldsAre(20000, 0, 0, 459, 0));
    EXPECT_THAT(estimate<NebulaMine>(NextSystem, 0.5, true), FieldsAre(20000, 0, 0, 0, 400));
    EXPECT_THAT(estimate<HaidaoAttack>(NextSystem, 0.5, true), FieldsAre(3000, 0, 600, 71, 400));
    EXPECT_THAT(estimate<HaidaoUniteAttack>(NextSystem, 0.5, true), FieldsAre(3000, 0, 1800, 71, 400));
    EXPECT_THAT(estimate<Tanxian>(NextSystem, 0.5, true), FieldsAre(20000, 0, 600, 0, 400));
}

TEST(BattleUtils, TheJumpGateShortensOnlyPeacefulFlightsAndNeverBelowZero)
{
    Building* gate = Model::buildingProxy()->getBuildingByID(Building::Building_JumpGate);
    gate->setLevel(3);
    // Level 3 takes off 36%, and 1814 * 0.64 = 1160.96. With the cut in time, 70% of that is
    // 812.67, rounded to 813. At 12% a level, level 11 would take off 132%, so the result has to
    // stop at 0.
    EXPECT_DOUBLE_EQ(estimate<Transport>().needTime, 1160.96);
    EXPECT_EQ(estimate<Dispatch>(NextSystem, 1, true).needTime, 813);
    EXPECT_EQ(estimate<Attack>().needTime, 1814);
    gate->setLevel(11);
    EXPECT_EQ(estimate<Transport>().needTime, 0);
}

TEST(BattleUtils, EachShipHasItsEngineAndTheSlowestSetsThePace)
{
    Model::techProxy()->getTechByID(Tech::Tech_pulse)->setLevel(10);
    Model::techProxy()->getTechByID(Tech::Tech_photon)->setLevel(25);
    Model::techProxy()->getTechByID(Tech::Tech_neutron)->setLevel(10);
    EXPECT_EQ(estimate<Attack>().needHH, 45);

    const auto speedOf = [](std::initializer_list<int> ids) {
        const auto mission = make<Attack>();
        for (const int id : ids)
            board(*mission, ship(id), 1);
        return BattleUtils::getBattleResult(*mission).speed;
    };
    // At the tech levels set above, the base speed of a ship is multiplied by a factor that
    // depends on the ship, and ship 0 does not move at all.
    for (const auto& [id, factor] : {std::pair{0, 0.0}, {5, 1.0}, {8, 1.2}, {9, 1.5}})
        EXPECT_DOUBLE_EQ(speedOf({id}), ship(id)->getSpeed() * factor) << id;
    EXPECT_EQ(speedOf({1, 13}), speedOf({13}));
    // Without ships there is no slowest one, and the speed must still come out as 0.
    EXPECT_EQ(speedOf({}), 0);
}

TEST(BattleUtils, OffersWhatIsInStockAndAColonyShipForWarOnlyFromLevelFive)
{
    const auto offered = [](const Ref<BattleTransaction>& mission) {
        std::vector<int> ids;
        for (const SimpleArmy* units : BattleUtils::getBattleFleetList(*mission))
            ids.push_back(units->getArmy()->getID());
        return ids;
    };
    for (const int id : {1, 5, 6, 8})
        ship(id)->setAmount(3);
    // Ship 6 and guard 6 share an id, and offered returns nothing but ids. The 6 listed for
    // Assault is this guard, elsewhere it is the ship. Ship 5 is in stock as well, yet appears in
    // none of the lists.
    Model::guardProxy()->getGuardByID(6)->setAmount(2);

    ship(6)->setLevel(4);
    EXPECT_THAT(offered(make<Attack>()), ElementsAre(1, 8));
    EXPECT_THAT(offered(make<UniteAttack>()), ElementsAre(1, 8));
    EXPECT_THAT(offered(make<Tanxian>()), ElementsAre(1, 8, 6));
    EXPECT_THAT(offered(make<Assault>()), ElementsAre(6));
    ship(6)->setLevel(5);
    EXPECT_THAT(offered(make<Attack>()), ElementsAre(1, 8, 6));
}

} // namespace
} // namespace quarn::test
