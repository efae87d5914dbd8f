/*
 * Tests a nation's shop, where reputation buys parts, and the exchange that turns fragments into
 * reputation. The player's balance is set directly in the model before a page is opened or a
 * button tapped, and the amount in the request is compared with what that balance can pay for.
 */
#include "game/model/ProxyUtils.h"
#include "game/view/nebula/NebulaTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NationsTest = NebulaTest;

TEST_F(NationsTest, TheShopSellsWhatTheReputationPaysFor)
{
    // Enough for the second row but not for the first, which is why only the first is red and
    // disabled.
    ProxyUtils::getPlayer()->setShengWang(Nation::BEIFANGDIGUO(), 5000);
    tap("btn1");
    EXPECT_EQ(count("Nebula_NationPartsCellMC"), 8);
    EXPECT_EQ(color("list/swTxt[0]"), 0xFF0000u);
    EXPECT_EQ(color("list/swTxt[1]"), 0x7BE3FEu);
    EXPECT_FALSE(isEnabled("buyBtn[0]"));
    expectFinished("NationShop");

    calls();
    tap("buyBtn[1]");
    EXPECT_EQ(confirm(), "请输入要购买的零件数量！");
    fill("inputTxt[1]", "9");
    gateway.answer("buyHonourItem", "背包已满");
    tap("buyBtn[1]");
    EXPECT_EQ(confirm(), "背包已满");
    // Nine were entered, but only the two that 5000 can pay for are ordered; 1999 below does not
    // pay for even one.
    EXPECT_THAT(commands(), ElementsAre(call("positionService.buyHonourItem", Commander, 10009, 2, 1)));

    ProxyUtils::getPlayer()->setShengWang(Nation::BEIFANGDIGUO(), 1999);
    tap("buyBtn[1]");
    EXPECT_EQ(confirm(), "没有足够的声望！");

    // The new balance arrives while the shop is open, so the rows must be updated in place.
    ProxyUtils::getRefresh();
    wait(100);
    EXPECT_EQ(text("swTxt"), "200000");
    EXPECT_TRUE(isEnabled("buyBtn[0]")) << "the rows follow the reputation";

    tap("endBtn");
    EXPECT_LT(count("Nebula_NationPartsCellMC"), 8);
    tap("closeBtn");
    tap("btn1");
    // The shop reopens on the page it was left on, whereas the other nation's shop starts at 1.
    EXPECT_EQ(text("currentTxt"), "4");
    tap("closeBtn");
    tap("btn2");
    EXPECT_EQ(text("nameTxt") + text("currentTxt"), "自由联盟1");
}

TEST_F(NationsTest, TheExchangeCountsInWholeUnitsAndNamesTheNationThatGetsThem)
{
    gateway.answer("getHonourRate", json("{'honour_rate':'+4%','position_rate':'+6%','exchange':5}"));
    // One short of 40,000, so the 4 entered below is cut to 3 whole units, which yield 3 times 5,
    // or 15 reputation.
    ProxyUtils::getPlayer()->setSuiPian(39'999);
    tap("btn1");
    tap("swBtn");
    EXPECT_EQ(text("add1Txt") + text("add2Txt") + text("ratioTxt"), "+4%+6%5声望");
    calls();
    tap("doBtn");
    EXPECT_EQ(confirm(), "请输入要兑换的数量！");
    EXPECT_THAT(commands(), IsEmpty());

    gateway.answer("exchangeHonour", "碎片不足");
    fill("inputTxt", "4");
    tap("doBtn");
    EXPECT_EQ(confirm(), "碎片不足");
    EXPECT_EQ(text("getTxt"), "15");
    EXPECT_THAT(commands(), ElementsAre(call("positionService.exchangeHonour", Commander, 1, 3)));
    expectFinished("ReputationExchange");

    // The first press leaves the exchange and the second the shop, so btn2 can be reached.
    key(Key::Back);
    key(Key::Back);
    gateway.answer("getHonourRate", "服务器繁忙");
    tap("btn2");
    tap("swBtn");
    EXPECT_EQ(confirm(), "服务器繁忙");
    EXPECT_EQ(text("nameTxt"), "自由联盟");
}

} // namespace
} // namespace quarn::test
