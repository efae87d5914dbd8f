// From the galaxy map to a fleet's arrival, against the sandbox.

#include "game/model/BattleProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/Model.h"
#include "play/FleetTest.h"

namespace quarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MissionsTest : public FleetTest {
protected:
    enum Reports { Battles, Probes, Others };

    /// Sends the units of the first row, and expects exactly this call.
    void sendOff(std::string_view amount, const Sending& expected)
    {
        enter("amountInput", amount);
        tap("battleBtn");
        EXPECT_THAT(commands(), ElementsAre(newFleet(expected)));
        EXPECT_EQ(confirm(), "出征成功！");
    }

    void openEvents()
    {
        send("doClose");
        tap("eventBtn");
    }

    /// Watches the one own fleet until it has arrived.
    void awaitArrival(std::string_view kind)
    {
        openEvents();
        EXPECT_EQ(text("typeTxt"), kind);
        const std::string outbound = text("stateTxt");
        const std::string timeLeft = text("Event_CellMC/timeTxt");
        wait(2200);
        EXPECT_LT(text("Event_CellMC/timeTxt"), timeLeft);
        for (int second = 0; second < 180 && has("Event_CellMC") && text("stateTxt") == outbound; ++second)
            wait(1000);
    }

    void awaitReturn()
    {
        openEvents();
        for (int second = 0; second < 180 && has("Event_CellMC"); ++second)
            wait(1000);
        EXPECT_TRUE(has("emptyTxt"));
        send("doClose");
        tap("refreshBtn");
    }

    std::string newestReport(Reports list)
    {
        send("doClose");
        tap("reportBtn");
        tap(concat("tab", int{list}));
        tap("Report_CellMC");
        return text("");
    }

    static double frigates() { return Model::fleetProxy()->getFleetByID(Fleet::Fleet_LightFighter)->getAmount(); }
};

TEST_F(MissionsTest, AnAttackBringsLootAndAReport)
{
    openMission(2, "attackBtn");
    sendOff("2000", {"1,1,2000", "g", Location(1, 100, 2)});
    awaitArrival("攻击");
    EXPECT_EQ(text("endPlaceTxt"), "1:100:4");
    tap("Event_CellMC");
    EXPECT_NE(text("metalTxt"), "0");
    EXPECT_FALSE(isEnabled("callbackBtn"));
    EXPECT_THAT(newestReport(Battles), HasSubstr("赤焰"));
    tap("Report_BattlePlayerCellMC");
    EXPECT_THAT(text("Report_BattleArmyDetailMC"), HasSubstr("2000"));
}

TEST_F(MissionsTest, AProbeReportsWhatItSaw)
{
    openMission(2, "detectBtn");
    sendOff("5", {"1,5,5", "t", Location(1, 100, 2)});
    awaitArrival("探测");
    EXPECT_THAT(newestReport(Probes), HasSubstr("1:100:2"));
}

TEST_F(MissionsTest, AColonyShipSettlesAnEmptySlot)
{
    openMission(3, "colonyBtn");
    sendOff("1", {"1,6,1", "z", Location(1, 100, 3)});
    awaitArrival("殖民");
    openSlot(3);
    EXPECT_EQ(text("playerTxt"), Commander);
    EXPECT_THAT(newestReport(Others), HasSubstr("建立了新的殖民星"));
}

TEST_F(MissionsTest, RecyclersClearTheRuins)
{
    openMission(6, "recycleBtn");
    sendOff("80", {"1,7,80", "h", Location(1, 100, 6)});
    awaitArrival("回收");
    tap("Event_CellMC");
    EXPECT_EQ(text("metalTxt"), "8000");
    openSlot(6);
    EXPECT_FALSE(isEnabled("recycleBtn"));
    EXPECT_THAT(newestReport(Others), HasSubstr("打捞"));
}

TEST_F(MissionsTest, ATransportLeavesItsCargoAndComesHome)
{
    const double before = frigates();
    openMission(5, "transportBtn");
    enter("amountInput", "100");
    tap("loadAmountBtn");
    enter("crystalInput", "321");
    tap("loadAmountMC/doBtn");
    sendOff("100", {.army = "1,1,100", .letter = "y", .to = Location(1, 100, 5), .crystal = 321});
    awaitArrival("运输");
    awaitReturn();
    EXPECT_EQ(frigates(), before);
    EXPECT_THAT(newestReport(Others), HasSubstr("321"));
}

TEST_F(MissionsTest, ASweepSeesAFleetThatIsThenRecalled)
{
    const double before = frigates();
    openMission(2, "attackBtn");
    choose("speedPercentCbo", 9);
    sendOff("10", {.army = "1,1,10", .letter = "g", .to = Location(1, 100, 2), .speed = 0.1});

    openMission(2, "senseBtn");
    tap("senseBtn");
    EXPECT_EQ(text("nameTxt"), "赤焰");
    EXPECT_EQ(text("startPlaceTxt"), "1:100:4");

    openEvents();
    tap("Event_CellMC");
    tap("callbackBtn");
    EXPECT_THAT(commands(), Contains(testing::Field(&RemoteCall::method, "fleetService.fleetBack")));
    EXPECT_EQ(confirm(), "召回成功！");
    EXPECT_EQ(text("stateTxt"), BattleTransaction::STATE_CALLBACK()->getName());
    awaitReturn();
    EXPECT_EQ(frigates(), before);
}

TEST_F(MissionsTest, TheOtherKindsAreAcceptedAndAFriendsAttackCanBeJoined)
{
    const std::tuple<int, const char*, const char*, const char*> missions[] = {
        {1, "mineBtn", "1,2,2", "c"},    {1, "uniteGuardBtn", "1,1,2", "f"}, {5, "dispatchBtn", "1,1,2", "p"},
        {6, "assaultBtn", "0,6,2", "d"}, {6, "txBtn", "1,1,2", "m"},
    };
    for (const auto& [slot, button, army, letter] : missions) {
        openMission(slot, button);
        sendOff("2", {army, letter, Location(1, 100, slot)});
    }

    openEvents();
    EXPECT_EQ(count("Event_CellMC"), 5);
    tap("tab1");
    EXPECT_EQ(text("endPlaceTxt"), "1:100:4");
    tap("tab2");
    tap("Event_CellMC");
    tap("uniteAttackBtn");
    enter("amountInput", "50");
    tap("battleBtn");
    EXPECT_EQ(confirm(), "出征成功！");
}

} // namespace
} // namespace quarn::test
