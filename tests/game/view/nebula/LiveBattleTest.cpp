/*
 * Follows a running battle that the client fetches again once a minute while it is open. The tests
 * put a battle on the gateway, open it from the map or from a report, and move time on by whole
 * minutes to count the requests. Refreshing has to survive a failure and a page laid on top, but
 * must end once there is a winner or the battle is closed.
 */
#include "game/view/nebula/NebulaTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Millis Minute = 60'000;

class LiveBattleTest : public NebulaTest {
protected:
    // The two sides are stored under the names given in league_one and league_two, so the winner
    // must be one of these names or empty.
    static Value battleWonBy(std::string_view winner)
    {
        return json(R"({'name':'星云','union':1,'league_one':'甲','league_two':'乙','report':[{'id':5,'content':'一'}],
            '甲':[{'username':'a0','status':2},{'username':'a1','status':2},{'username':'a2','status':2},
                  {'username':'十二个字的超级长的指挥官','status':1,'type':1,'pos':4,'winnum':12,'level':27}],
            '乙':[{'username':'b0','status':7,'type':9,'pos':9}]})")
            .set("win", winner);
    }

    void watch()
    {
        turnTo(3);
        tap("n9");
        calls();
    }

    // Page 3 opened by watch() appears as index 2 in the place.
    const RemoteCall refresh = call("positionService.getBattle", Commander, "0:2:9");
};

TEST_F(LiveBattleTest, FollowsTheBattleUnderARoundsReportUntilItIsWon)
{
    watch();
    EXPECT_EQ(text("roundTxt"), "1");
    EXPECT_FALSE(has("winIcon0") || has("winIcon1"));
    expectFinished("NebulaBattle");

    tap("Nebula_ReportInfoCellMC");
    EXPECT_THAT(text("contentTxt"), testing::StartsWith("第1轮："));
    EXPECT_FALSE(has("shareBtn") || has("insuranceBtn"));
    expectFinished("NebulaRound");
    calls();
    // The round's report still covers the battle, so this shows that the refresh continues
    // underneath it.
    gateway.answer("getBattle", battleWonBy("乙"));
    wait(Minute);
    EXPECT_THAT(commands(), ElementsAre(refresh));
    key(Key::Back);
    EXPECT_EQ(frame("winIcon0"), 2);
    EXPECT_EQ(frame("winIcon1"), 1);
    // Three players have status 2, but only the last of them, a2, is listed, faded and ahead of
    // the one still fighting.
    EXPECT_EQ(text("l0/Nebula_ReportPlayerCellMC[0]/nameTxt"), "a2");
    EXPECT_EQ(find("l0/Nebula_ReportPlayerCellMC[0]").alpha(), 0.4);
    EXPECT_EQ(text("l0/Nebula_ReportPlayerCellMC[1]/typeTxt"), "中型突击(5)");
    EXPECT_EQ(count("l0/outTxt"), 1);
    // Type 9 and position 9 have no name to show and must turn into dashes.
    EXPECT_EQ(text("l1/typeTxt"), "--(--)");
    expectFinished("NebulaBattleWon");
    wait(Minute);
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(LiveBattleTest, AnEmptyWinnerIsNoneAndAFailureDoesNotEndTheRefresh)
{
    gateway.answer("getBattle", json("{'name':'星云','union':0,'win':''}"));
    watch();
    EXPECT_EQ(text("nationTxt"), "--");
    EXPECT_FALSE(has("winIcon0"));

    gateway.answer("getBattle", "服务器繁忙");
    wait(Minute);
    EXPECT_EQ(confirm(), "服务器繁忙");
    // The second request proves that the failed one did not stop the timer.
    wait(Minute);
    EXPECT_THAT(commands(), ElementsAre(refresh, refresh));
}

TEST_F(LiveBattleTest, StopsAskingHoweverItIsClosed)
{
    // An empty winner would keep the refresh going, so silence afterwards is due to closing alone.
    gateway.answer("getBattle", battleWonBy(""));
    watch();
    tap("closeBtn");
    wait(Minute);
    EXPECT_THAT(commands(), IsEmpty());

    tap("n9");
    send(Constants::DO_CLOSE);
    calls();
    wait(Minute);
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_FALSE(isBusy());
}

TEST_F(LiveBattleTest, OpenedByAReportItIsRefreshedByItsPlace)
{
    gateway.answer("getBattleReport", battleWonBy(""));
    send(Constants::DO_REPORT);
    tap("tab3");
    tap("Report_CellMC");
    EXPECT_EQ(commands().back().method, "positionService.getBattleReport");
    wait(Minute);
    // Although opened through getBattleReport, the battle is refreshed with getBattle by the place
    // it belongs to.
    EXPECT_THAT(commands(), ElementsAre(call("positionService.getBattle", Commander, "0:3:9")));
}

} // namespace
} // namespace quarn::test
