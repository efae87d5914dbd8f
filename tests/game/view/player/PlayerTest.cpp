/*
 * Checks the commander card and the portrait and VIP panels reached from it. The card is opened
 * before each test, and model values or scripted replies are put in place before the step that
 * displays them.
 */
#include "play/SpendingTest.h"
#include "runtime/display/DisplayObject.h"

namespace quarn::test {
namespace {

class PlayerTest : public SpendingTest {
protected:
    void SetUp() override
    {
        enterGame();
        tap("playerBtn");
    }
};

TEST_F(PlayerTest, TheLevelBarStaysWithinItsTrack)
{
    expectFinished("PlayerInfo");
    EXPECT_EQ(text("nameTxt"), Commander);
    EXPECT_EQ(text("legionTxt"), "--");

    const auto barWidth = [&](double score, double next) {
        player().setLevelScore(score);
        player().setLevelNextScore(next);
        refreshWith("total_level", 999);
        return find("ratio").width();
    };
    // A next score of 0 must not divide by zero: it fills the bar. 300 of 1200 gives a quarter,
    // and 5000 of 1200 stops at the full width.
    const double full = barWidth(5, 0);
    EXPECT_GT(full, 0);
    EXPECT_DOUBLE_EQ(barWidth(300, 1200), full / 4);
    EXPECT_DOUBLE_EQ(barWidth(5000, 1200), full);
    EXPECT_EQ(text("rankTipTxt"), "攻防加成0%");
}

TEST_F(PlayerTest, ThePortraitChosenCountsOnTheHiddenPage)
{
    tap("iconBtn");
    tap("b1");
    expectFinished("ChangePhoto");
    // b1 is off screen once the second page shows, yet saving must still send its picture.
    tap("chnBtn2");
    tap("chnBtn2");
    EXPECT_TRUE(has("b4") && !has("b1"));
    tap("saveBtn");
    EXPECT_THAT(commands(), testing::ElementsAre(call("loginService.changePic", Commander, "assets/player/p_1.jpg")));
    EXPECT_EQ(confirm(), "修改指挥官头像成功！");
}

TEST_F(PlayerTest, TheVipLevelPicksItsPage)
{
    // Level 0 reads "--" and opens vip4, while 2 and 5 share vip2.
    const struct {
        int level;
        const char* shown;
        const char* page;
    } cases[] = {{0, "--", "vip4"}, {2, "2", "vip2"}, {5, "5", "vip2"}};
    for (const auto& [level, shown, page] : cases) {
        gateway.answer("getUserPay", Value::record({{"level", level}, {"time", "2026-03-04 05:06:07"}}));
        tap("vipBtn");
        expectFinished(concat("Vip-", level));
        EXPECT_EQ(text("lvTxt"), shown);
        EXPECT_TRUE(has(page) && !has("vip1")) << level;
        tap("closeBtn");
    }
}

} // namespace
} // namespace quarn::test
