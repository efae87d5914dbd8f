/*
 * Follows the detail screen through upgrades, research, cancelling, missing goods, unmet
 * requirements and the top level. Opening a facility asks the server for a table of levels, and
 * updateBtn sends the order and returns to the main screen. Opened again, the same facility shows
 * the running job in place of costs and buttons. Tests that need exact stocks, costs or levels set
 * them with reloadWith, which replaces a whole row of a table at a time.
 */
#include "framework/Hearing.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "game/tools/Facilities.h"
#include "game/view/build/ConstructionTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BuildDetailTest = ConstructionTest;

TEST_F(BuildDetailTest, UpgradesABuildingAndCountsItsJobDown)
{
    enterGame(Start::Newcomer);
    openFacility(Buildings, "金属矿场");
    // The 1 is the current level and the 0 the id of the building. The order below asks for level
    // 2 of the same id.
    EXPECT_THAT(commands(), ElementsAre(call("buildService.getList", Commander, 1, 0, "1:100:4")));
    EXPECT_EQ(text("Build_DetailMC/lvTxt"), "1");
    // A building shares this place with destroyBtn. A technology has no such button, and its
    // updateBtn stands at 261.
    EXPECT_EQ(find("updateBtn").x(), 186);
    expectFinished("building");

    tap("updateBtn");
    EXPECT_EQ(commands().at(0), call("buildService.build", 1, 100, 4, 2, 0));
    EXPECT_TRUE(isOnMainScreen() && !isBusy());

    openFacility(Buildings, "金属矿场");
    EXPECT_FALSE(has("updateBtn") || has("destroyBtn") || has("metalTxt"));
    const std::string before = text("timeTxt");
    expectFinished("building-queued");
    wait(1100);
    // The clock texts have a fixed width, so comparing them as strings compares the times.
    EXPECT_LT(text("timeTxt"), before);
    wait(60'000);
    EXPECT_EQ(text("Build_DetailMC/lvTxt"), "2");
    // The table starts at the level after the current one.
    EXPECT_EQ(text("lv0"), "3");
    EXPECT_TRUE(has("updateBtn") && !has("speedBtn") && !has("timeTxt"));
}

TEST_F(BuildDetailTest, ResearchesAndCancelsATechnology)
{
    enterGame();
    openFacility(Techs, "激光技术");
    EXPECT_THAT(commands(), ElementsAre(call("techService.getList", Commander, 15, 4, "1:100:4")));
    EXPECT_FALSE(has("destroyBtn"));
    EXPECT_EQ(find("updateBtn").x(), 261);
    expectFinished("technology");
    tap("updateBtn");
    EXPECT_EQ(commands().at(0), call("techService.tech", Commander, 1, 100, 4, 16, 4));

    openFacility(Techs, "激光技术");
    tap("cancelBtn");
    // Up to here only the question is open. Clearing the calls now makes the cancellation, sent on
    // confirming, the first command.
    calls();
    EXPECT_EQ(confirm(), "确定要删除当前的建造队列吗？资源将不会全部返还");
    EXPECT_EQ(commands().at(0), call("techService.cancelTech", 1, 100, 4, Commander, 4));
    EXPECT_TRUE(has("updateBtn") && !isBusy());
}

TEST_F(BuildDetailTest, FillsAsManyRowsAsTheServerLists)
{
    enterGame();
    // The server lists two rows, while the screen has room for at least five (t4), so the rest
    // must stay blank. The 3725 seconds read 01:02:05, and an amount beyond 32 bits is shown in
    // full.
    gateway.answer(
        "buildService.getList",
        json("[{'level':8,'wood':9999999999,'iron':256,'food':0,'time':3725,'other':'产量+514'},{'level':9}]"));
    openFacility(Buildings, "金属矿场");
    const std::pair<const char*, const char*> expected[] = {{"lv0", "8"}, {"m0", "9999999999"}, {"c0", "256"},
                                                            {"h0", "0"},  {"t0", "01:02:05"},   {"ef0", "产量+514"},
                                                            {"lv1", "9"}, {"lv2", ""},          {"t4", ""}};
    for (const auto& [field, shown] : expected)
        EXPECT_EQ(text(field), shown) << field;
    expectFinished("building-short-table");

    key(Key::Back);
    gateway.answer("buildService.getList", "查询失败");
    openFacility(Buildings, "晶体矿场");
    EXPECT_EQ(confirm(), "查询失败");
    // Blank, so the rows of the mine opened before do not linger after a failed request.
    EXPECT_EQ(text("lv0"), "");
    EXPECT_FALSE(isBusy());
}

TEST_F(BuildDetailTest, SendsThePlayerShoppingOnlyWhenACostExceedsTheStock)
{
    enterGame();
    int shoppingTrips = 0;
    const Hearing shopping("doBuyAssets", [&] { ++shoppingTrips; });
    openFacility(Buildings, "金属矿场");
    // Metal equals its cost and is enough, while crystal is one short. That alone turns its text
    // red and makes updateBtn lead to shopping instead of sending the upgrade to level 8.
    reloadWith("{'star':{'Metal':500,'Crystal':199,'HH':0},'buildArray':{'0':[7,0,500,200,0,60,0,0,0]}}");
    EXPECT_EQ(text("crystalTxt"), "200");
    EXPECT_EQ(color("crystalTxt"), Red);
    EXPECT_EQ(color("metalTxt"), 0xFFFFFFu);
    expectFinished("building-short");
    tap("updateBtn");
    EXPECT_EQ(shoppingTrips, 1);
    EXPECT_THAT(commands(), testing::Not(testing::Contains(call("buildService.build", 1, 100, 4, 8, 0))));

    send("doClose");
    // Only crystal changes; the metal, the level and the costs still hold from the reload before.
    reloadWith("{'star':{'Crystal':200}}");
    openFacility(Buildings, "金属矿场");
    gateway.answer("build", "建造队列已满！");
    tap("updateBtn");
    // Opening the facility asked for its table first, so the order is the last command, not the
    // first.
    EXPECT_EQ(commands().back(), call("buildService.build", 1, 100, 4, 8, 0));
    EXPECT_EQ(confirm(), "建造队列已满！");
    EXPECT_FALSE(has("updateBtn") || isBusy());
}

TEST_F(BuildDetailTest, ListsRequirementsAndLinksTheUnmet)
{
    enterGame(Start::Newcomer);
    reloadWith("{'buildArray':{'16':[1,16,5,5,5,60,0,0,0]}}");
    openFacility(Buildings, "跳跃之门");
    EXPECT_EQ(text("a0") + ' ' + text("a1") + ' ' + text("a2"), "殖民中心7级 感应阵列1级 月球");
    EXPECT_TRUE(has("if0") && has("is1") && has("if2") && !has("is0") && !has("if1"));
    EXPECT_EQ(color("a0"), Red);
    EXPECT_EQ(color("a1"), 0xFFFFFFu);
    EXPECT_FALSE(isEnabled("updateBtn") || isEnabled("destroyBtn") || has("metalTxt"));
    expectFinished("building-locked");

    // The first of these requirements is met and the moon is no facility, so neither tap may leave
    // the screen. The tap on a0 has to come last, because it replaces the screen with that of
    // another building.
    tapWords("a1", "感应阵列");
    tapWords("a2", "月球");
    EXPECT_EQ(text("nameTxt"), "跳跃之门");
    tapWords("a0", "殖民中心");
    EXPECT_EQ(text("nameTxt"), "殖民中心");
    EXPECT_FALSE(has("a2"));

    key(Key::Back);
    openFacility(Techs, "激光技术");
    EXPECT_EQ(text("a0") + ' ' + text("a1"), "研究所5级 装甲技术1级");
}

TEST_F(BuildDetailTest, OffersOnlyDemolitionAtTheTopLevel)
{
    enterGame();
    // At level 40 this building has no further level to buy, so the costs vanish and only
    // demolition stays enabled.
    reloadWith("{'buildArray':{'0':[40,0,0,0,0,0,0,0,0]}}");
    openFacility(Buildings, "金属矿场");
    EXPECT_TRUE(has("maxTxt") && isEnabled("destroyBtn"));
    EXPECT_FALSE(isEnabled("updateBtn") || has("metalTxt"));
    expectFinished("building-top");
}

TEST_F(BuildDetailTest, EveryFacilityFitsItsScreen)
{
    enterGame();
    // A failed EXPECT does not stop the loop, so the name in the message tells which facility did
    // not fit.
    const auto openEach = [&](const auto& catalogue) {
        for (Facility* facility : catalogue) {
            openDetailOf(facility);
            wait(100);
            EXPECT_EQ(text("nameTxt"), facility->getName());
            EXPECT_THAT(audit(), IsEmpty()) << facility->getEName();
        }
    };
    openEach(Building::getBuildingList());
    openEach(Tech::getTechList());
    openEach(Fleet::getFleetList());
    openEach(Guard::getGuardList());
}

TEST_F(BuildDetailTest, CancelsNothingWhenTheJobEndsDuringTheQuestion)
{
    enterGame(Start::Newcomer);
    openFacility(Buildings, "金属矿场");
    tap("updateBtn");
    openFacility(Buildings, "金属矿场");
    tap("cancelBtn");
    // The first upgrade of a newcomer's mine is over within a minute, so the job ends while the
    // question is still open. The calls made meanwhile are dropped, and confirming must then send
    // nothing at all.
    wait(60'000);
    calls();
    confirm();
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_FALSE(isBusy());
}

} // namespace
} // namespace quarn::test
