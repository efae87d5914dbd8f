/*
 * Follows a commander without a legion through the ways into one: founding it, browsing the list,
 * and applying and waiting to be admitted. Every test starts on the legion screen with no calls
 * recorded, as the shared fixture leaves it. What the screen shows follows the commander's state,
 * so the tests close and reopen it to see a change made by the server.
 */
#include "LegionTest.h"
#include "game/model/core/Constants.h"

namespace quarn::test {
namespace {

using namespace testing;
using LegionEntryTest = LegionTest;

TEST_F(LegionEntryTest, FoundsALegionAndLeavesIt)
{
    expectFinished("legion-none");
    tap("createBtn");
    // The first tap opens the form; this one submits it empty and gets a message without a call.
    tap("createBtn");
    EXPECT_EQ(confirm(), "请输入正确的军团名称！");
    fill("input", " 星 ");
    tap("createBtn");
    EXPECT_THAT(commands(), ElementsAre(league("createLeague", " 星 ")));
    EXPECT_NE(confirm(), "");
    // The blanks are sent as typed, and a refusal leaves the name in the box for another try.
    EXPECT_EQ(text("input"), " 星 ");

    fill("input", "<b>曙光'</b>");
    expectFinished("legion-create");
    tap("createBtn");
    EXPECT_EQ(texts({"Legion_ViewMC/nameTxt", "leaderTxt", "memberNumTxt"}), "<b>曙光'</b>|远航者|1/20");

    tap("tab1");
    tap("exitBtn");
    EXPECT_EQ(confirm(), "是否确定退出军团？");
    // Leaving goes back to the form, which no longer holds the name of the legion just left.
    EXPECT_EQ(text("Legion_CreateMC/input/txt"), "");
    tap("cancelBtn");
    EXPECT_TRUE(has("Legion_CreateIndexMC") && !isBusy());
}

TEST_F(LegionEntryTest, TheListPagesSearchesAndStartsAfresh)
{
    tap("listBtn");
    expectFinished("legion-list");
    tap("nextBtn");
    fill("searchPanel/txt", "黎明");
    tap("searchBtn");
    EXPECT_EQ(texts({"nameTxt", "lvTxt", "currentTxt"}), "黎明舰队|10 / 10%|1");
    tap("resetBtn");
    tap("nextBtn");
    const auto listing = [](int index) { return call("leagueService.getLeagueList", index); };
    EXPECT_THAT(commands(), ElementsAre(listing(0), listing(1), call("leagueService.queryLeagueList", "黎明", 0),
                                        listing(0), listing(1)));

    fill("searchPanel/txt", "旧的");
    send(Constants::DO_CLOSE);
    openMenu("军团");
    tap("listBtn");
    // Opening the screen may send calls of its own, so only the last one counts. The text left in
    // the search box has no effect on the new list.
    EXPECT_EQ(commands().back(), listing(0));
    EXPECT_EQ(texts({"currentTxt", "rankTxt"}), "1|1");
}

TEST_F(LegionEntryTest, AnApplicationWaitsCanBeWithdrawnAndIsAdmitted)
{
    // Starts on the legion screen and ends with everything closed, so the menu has to be opened
    // again afterwards.
    const auto apply = [this] {
        tap("listBtn");
        tap("applyBtn");
        EXPECT_EQ(confirm(), "申请加入军团成功，请等待审核！");
        send(Constants::DO_CLOSE);
    };
    apply();
    openMenu("军团");
    EXPECT_EQ(texts({"Legion_WaitForCheckMC/nameTxt", "leaderTxt", "levelTxt"}), "星海联盟|林远航|12");
    expectFinished("legion-waiting");
    tap("Legion_WaitForCheckMC/mailBtn");
    EXPECT_EQ(text("Mail_WriteMC/nameTxt"), "林远航");
    tap("cancelBtn");
    tap("listBtn");
    EXPECT_FALSE(isEnabled("applyBtn"));
    tap("closeBtn");
    calls();
    tap("cancelBtn");
    EXPECT_THAT(commands(), ElementsAre(league("delLeagueApply"), league("getleagueinfo")));

    apply();
    wait(15'000);
    openMenu("军团");
    expectFinished("legion-overview");
    // An admitted commander is a plain member, for whom the pages for applications and
    // announcements stay closed.
    EXPECT_FALSE(isEnabled("Legion_ViewMC/tab5") || isEnabled("Legion_ViewMC/tab6"));
    tap("Legion_ViewMC/tab2");
    expectFinished("legion-members");
}

} // namespace
} // namespace quarn::test
