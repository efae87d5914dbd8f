// From a fleet's departure to its report, and through the nebula war, against the sandbox.

#include "play/FleetTest.h"
#include "runtime/display/MovieClip.h"

namespace quarn::test {
namespace {

using testing::Contains;

constexpr Millis Minute = 60'000;

// Adds the steps that these scenarios share: sending a fleet from an open dispatch screen, opening
// the newest report and opening the main nebula. Each works through the visible controls, so it
// depends on which screen is open.
class CampaignTest : public FleetTest {
protected:
    /// Sends so many of the first ship type that the dispatch screen lists.
    void dispatch(int ships, const RemoteCall& expected)
    {
        enter("amountInput", toText(ships));
        tap("battleBtn");
        EXPECT_THAT(commands(), Contains(expected));
        // Reads the success message and dismisses it before the screen is closed.
        EXPECT_EQ(confirm(), "出征成功！");
        send("doClose");
    }

    // Closes the present screen first, then takes the top row of the tab: 0 for battles, 1 for
    // probes, 3 for the nebula war.
    void openNewestReport(int tab)
    {
        send("doClose");
        tap("reportBtn");
        tap(concat("tab", tab));
        tap("Report_CellMC[0]");
    }

    // Reopening the screen shows the state after a wait.
    void openMainNebula()
    {
        send("doClose");
        openMenu("星云");
        tap("n9");
    }

    double number(std::string_view path) const { return Value(text(path)).number(); }
};

TEST_F(CampaignTest, ProbesAPlanetAttacksItAndOpensAParticipant)
{
    openMission(6, "detectBtn");
    dispatch(3, newFleet({.army = "1,5,3", .letter = "t", .to = Location(1, 100, 6)}));
    wait(Minute / 2);
    openNewestReport(1);
    EXPECT_EQ(text("locTxt") + text("amountTxt"), "[1:100:6][NPC]3");
    // What the probes saw is the upper limit for the loot checked after the attack.
    const double stock = number("metalTxt");
    tap("tab2");
    // Kept as text, to be compared with the defender's count in the battle report.
    const std::string garrison = text("txt1");

    openMission(6, "attackBtn");
    dispatch(200, newFleet({.army = "1,1,200", .letter = "g", .to = Location(1, 100, 6)}));
    wait(Minute / 2);
    openNewestReport(0);
    EXPECT_TRUE(has("attackWin"));
    EXPECT_THAT(number("metalTxt"), testing::AllOf(testing::Gt(0), testing::Lt(stock)));
    tap("a0");
    EXPECT_EQ(text("nameTxt") + text("a0/amountTxt"), "远航者[1:100:4]200");
    tap("closeBtn");
    tap("g0");
    EXPECT_EQ(text("a0/amountTxt"), garrison) << "the defenders are those whom the probes saw";
    // Losses are shown as negative numbers.
    EXPECT_LT(number("a0/deadAmountTxt"), 0);

    tap("closeBtn");
    tap("insuranceBtn");
    EXPECT_THAT(commands(), Contains(testing::Field(&RemoteCall::method, "insuranceService.getResource")));
    key(Key::Back);
    tap("shareBtn");
    EXPECT_EQ(confirm(), "与好友分享战报成功");
    // Opened afresh, the same report must remember that it was shared.
    openNewestReport(0);
    EXPECT_FALSE(isEnabled("shareBtn"));
}

TEST_F(CampaignTest, RaidsALairForSpoils)
{
    openMenu("星云");
    tap("NebulaSingleMCCell[0]");
    EXPECT_EQ(text("endTxt"), "拾荒帮哨站");
    dispatch(100, newFleet({.army = "1,1,100", .letter = "g", .to = Location(0, 0, 1), .raids = 1}));
    wait(Minute / 2);
    openNewestReport(0);
    EXPECT_EQ(text("battle/locTxt"), "[拾荒帮哨站]");
    tap("a0");
    EXPECT_NE(text("winTxt"), "");
    // The raid must also have played its spoils effect to the end.
    expectFinished("RaidSpoils");
}

TEST_F(CampaignTest, ALegionBidsForANebulaWinsItAndMinesIt)
{
    openMenu("军团");
    tap("createBtn");
    fill("input", "曙光");
    tap("createBtn");

    openMainNebula();
    tap("startBtn");
    fill("inputTxt", "2000");
    tap("doBtn");
    EXPECT_EQ(confirm(), "投注成功！");
    // The only bid is both the highest and the legion's own, hence 2000 twice.
    EXPECT_EQ(text("highTxt") + ' ' + text("hasTxt"), "2000 2000");
    // Bidding closes within this minute, and the winner may then send ships.
    wait(Minute);

    openMainNebula();
    EXPECT_EQ(text("stateTxt") + text("txt1"), "可派兵曙光");
    tap("battleBtn");
    dispatch(300, call("positionService.positionFleet", Commander, "1,1,300", "x", "母星", 1, 100, 4, 0, 0, 9, 0, 0));
    // Long enough for the battle to be under way but undecided, so no winner's icon is there yet;
    // the next minute decides it.
    wait(Minute + Minute / 2);

    openMainNebula();
    EXPECT_EQ(text("l1/nameTxt"), Commander);
    EXPECT_FALSE(has("winIcon1"));
    wait(Minute);
    EXPECT_EQ(as<MovieClip>(&find("winIcon1"))->currentFrame(), 1);
    // Wins equal to the rounds shown mean that the player's side lost none.
    EXPECT_EQ(text("l1/winTxt"), text("roundTxt"));

    openNewestReport(3);
    tap("Nebula_ReportInfoCellMC[0]");
    tap("a0");
    EXPECT_NE(text("winTxt"), "");

    openMainNebula();
    EXPECT_EQ(text("legionTxt"), "曙光");
    // Mining is tried last because the nebula must first belong to the legion.
    tap("mineBtn");
    dispatch(5, newFleet({.army = "1,2,5", .letter = "c", .to = Location(0, 0, 9)}));
}

TEST_F(CampaignTest, TurnsShardsIntoReputationAndSpendsIt)
{
    openMenu("星云");
    tap("btn2");
    const double before = number("swTxt");
    tap("swBtn");
    const double shards = number("suipianTxt");
    // Three units cost 30,000 shards, 10,000 each, and must earn at least 3,000 reputation.
    enter("inputTxt", "3");
    const double earned = number("getTxt");
    EXPECT_GE(earned, 3000);
    tap("doBtn");
    EXPECT_EQ(confirm(), "兑换声望成功！");
    EXPECT_EQ(number("suipianTxt"), shards - 30'000);
    EXPECT_EQ(number("ownTxt"), before + earned);

    tap("closeBtn");
    // Index 1 is the second part on sale; its price, amount field and button must share that
    // index. Two pieces cost twice the price.
    const double price = number("list/swTxt[1]");
    fill("inputTxt[1]", "2");
    tap("buyBtn[1]");
    EXPECT_EQ(confirm(), "购买零件成功！");
    EXPECT_EQ(number("swTxt"), before + earned - 2 * price);
}

} // namespace
} // namespace quarn::test
