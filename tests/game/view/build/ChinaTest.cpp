/*
 * Tests demolition from the detail screen of a building: a level goes at once if the population
 * suffices, the window stays open for the next level, and after the last one the detail screen is
 * back.
 */
#include "game/view/build/ConstructionTest.h"

namespace quarn::test {
namespace {

using ChinaTest = ConstructionTest;

TEST_F(ChinaTest, DemolishesLevelByLevelAndClosesAtTheLast)
{
    enterGame(Start::Newcomer);
    // The need is 200, so this is just enough and keeps the plain colour. In the next test 199
    // turns it red.
    reloadWith("{'star':{'People':200}}");
    openFacility(Buildings, "太阳能电站");
    tap("destroyBtn");
    EXPECT_EQ(text("nameTxt"), "拆除 太阳能电站 2 → 1，立即完成");
    EXPECT_EQ(text("needTxt") + ' ' + text("peopleTxt"), "200 200");
    EXPECT_EQ(color("peopleTxt"), 0x84F6FFu);
    expectFinished("demolition");

    calls();
    tap("doBtn");
    EXPECT_EQ(commands().at(0), call("buildService.destroyBuild", 1, 100, 4, 2));
    EXPECT_EQ(confirm(), "建筑拆除成功");
    EXPECT_EQ(text("nameTxt"), "拆除 太阳能电站 1 → 0，立即完成");

    tap("doBtn");
    EXPECT_EQ(confirm(), "拆除成功！");
    EXPECT_EQ(text("Build_DetailMC/lvTxt"), "0");
    EXPECT_FALSE(isEnabled("destroyBtn") || isBusy());
}

TEST_F(ChinaTest, RefusesWithoutThePopulationAndShowsTheServersRefusal)
{
    enterGame();
    openFacility(Buildings, "金属矿场");
    tap("destroyBtn");
    gateway.answer("destroyBuild", "正在升级的建筑不能拆除！");
    tap("doBtn");
    EXPECT_EQ(confirm(), "正在升级的建筑不能拆除！");

    // The reload also clears the recorded calls, the refused demolition among them, so the empty
    // list below speaks only for the second attempt.
    reloadWith("{'star':{'People':199}}");
    EXPECT_EQ(color("peopleTxt"), Red);
    tap("doBtn");
    EXPECT_EQ(confirm(), "当前星球没有足够的人口！");
    EXPECT_THAT(commands(), testing::IsEmpty());
    tap("cancelBtn");
    EXPECT_TRUE(has("Build_DetailMC"));
}

} // namespace
} // namespace quarn::test
