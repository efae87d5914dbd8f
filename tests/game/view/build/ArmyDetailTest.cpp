/*
 * Walks through the detail screen of ships and defences: ordering, the figures shown, the limit on
 * an amount and types that are still locked. Opening a type asks the server for its figures, and
 * buildBtn sends the order. Where exact values matter, reloadWith lays them over the snapshot.
 * These changes add up, so a value set early in a test still counts later unless it is
 * overwritten.
 */
#include "game/view/build/ConstructionTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ArmyDetailTest = ConstructionTest;

TEST_F(ArmyDetailTest, OrdersShipsAndDefences)
{
    enterGame();
    for (const auto& [tab, name, kind] : {std::tuple{Ships, "护卫舰", "fleet"}, {Defences, "轻型激光炮", "guard"}}) {
        // Drops the calls left from entering the game or from the order before, so that the list
        // request stands alone below.
        calls();
        openFacility(tab, name);
        EXPECT_THAT(commands(), ElementsAre(call("fleetService.getList", "1:100:4", Commander, kind, 1)));
        tap("buildBtn");
        EXPECT_EQ(confirm(), "请输入正确的数量！");
        EXPECT_THAT(commands(), IsEmpty());

        fill("inputTxt", "25");
        expectFinished(kind);
        tap("buildBtn");
        EXPECT_EQ(commands().at(0), call("fleetService.row", kind, 1, 25, 1, 100, 4));
        EXPECT_TRUE(isOnMainScreen() && !isBusy());
    }
}

TEST_F(ArmyDetailTest, ShowsTheServersFiguresAndNeverThoseOfAnotherType)
{
    enterGame();
    reloadWith("{'fleetArray':{'1':[1234567890,1,3000,1000,0,60,3,0,12,100]}}");
    // This answer must be in place before openFacility, which sends the request.
    gateway.answer("fleetService.getList",
                   json("{'weapon':50,'life':9999999999,'shield':10,'speed':12500,'capa':60,'consume':20}"));
    openFacility(Ships, "护卫舰");
    const std::pair<const char*, const char*> expected[] = {
        {"amountTxt", "1234567890"}, {"attackTxt", "50"},     {"attackAddTxt", "+12%"},
        {"hpTxt", "9999999999"},     {"hpAddTxt", "+100%"},   {"shieldTxt", "10"},
        {"speedTxt", "12500"},       {"loadAmountTxt", "60"}, {"xhTxt", "20"}};
    for (const auto& [field, shown] : expected)
        EXPECT_EQ(text(field), shown) << field;
    // The frame is one above the 3 in the row laid over the snapshot. The two percentages above
    // come from its last values, 12 and 100.
    EXPECT_EQ(tree("level")["frame"], 4);
    expectFinished("fleet-figures");

    key(Key::Back);
    gateway.answer("fleetService.getList", "查询失败");
    openFacility(Ships, "驱逐舰");
    EXPECT_EQ(confirm(), "查询失败");
    // Blank, and not the 50 that the type opened before had.
    EXPECT_EQ(text("attackTxt"), "");
}

TEST_F(ArmyDetailTest, BoundsTheAmountByTheStock)
{
    struct Case {
        const char* stock;
        const char* costs;
        double most;
    };
    enterGame();
    // A refused order leaves the screen open for the next case, whereas an accepted one returns to
    // the main screen.
    gateway.answer("row", "建造队列已满！");
    openFacility(Ships, "护卫舰");
    // The scarcest good decides: 10000 / 3000 gives 3, and so does 3999 / 1000. A good that costs
    // 0 sets no limit and must not be divided by. With a huge stock or nothing to pay, the amount
    // stops at MaxInt.
    for (const Case& each : {Case{"'Metal':10000,'Crystal':3999,'HH':0", "3000,1000,0", 3},
                             Case{"'Metal':3000,'Crystal':1000,'HH':7", "3000,1000,7", 1},
                             Case{"'Metal':1e15", "1,0,0", MaxInt}, Case{"'Metal':0", "0,0,0", MaxInt}}) {
        reloadWith(concat("{'star':{", each.stock, "},'fleetArray':{'1':[0,1,", each.costs, ",60,0,0,0,0]}}"));
        fill("inputTxt", "99999999999");
        tap("buildBtn");
        EXPECT_THAT(commands(), ElementsAre(call("fleetService.row", "fleet", 1, each.most, 1, 100, 4))) << each.stock;
        EXPECT_EQ(confirm(), "建造队列已满！");
    }

    // Crystal is still 1000 from the second case, exactly its cost, so only metal, one short,
    // turns red.
    reloadWith("{'star':{'Metal':2999},'fleetArray':{'1':[0,1,3000,1000,0,60,0,0,0,0]}}");
    EXPECT_EQ(color("metalTxt"), Red);
    EXPECT_EQ(color("crystalTxt"), 0x94D0D1u);
    EXPECT_TRUE(!isEnabled("buildBtn") && isEnabled("updateBtn"));
}

TEST_F(ArmyDetailTest, StaysLockedUntilAReloadMeetsTheRequirements)
{
    enterGame(Start::Newcomer);
    openFacility(Ships, "泰坦");
    EXPECT_EQ(text("a0") + ' ' + text("a1") + ' ' + text("a2"), "造船厂20级 引力技术5级 10000电力");
    EXPECT_FALSE(isEnabled("buildBtn") || isEnabled("updateBtn") || has("metalTxt"));
    expectFinished("fleet-locked");

    tapWords("a1", "引力技术");
    EXPECT_EQ(text("Build_DetailMC/nameTxt"), "引力技术");
    key(Key::Back);

    // Level 20 in row 7 meets the first requirement: its mark changes, and its words no longer
    // open anything.
    reloadWith("{'buildArray':{'7':[20,7,5,5,5,60,0,0,0]}}");
    EXPECT_TRUE(has("is0") && !has("if0"));
    tapWords("a0", "造船厂");
    EXPECT_FALSE(has("Build_DetailMC"));

    // The level 20 from the reload before still holds, so all three requirements are now met and
    // the costs take the place of the list.
    reloadWith("{'star':{'RemainEnergy':10000,'TotalEnergy':10000},'techArray':{'16':[5,16,5,5,5,60,0,0,0]}}");
    EXPECT_TRUE(has("metalTxt") && !has("a0") && isEnabled("updateBtn"));
}

} // namespace
} // namespace quarn::test
