// Spending star cores: with enough, with too few, against the server's will, and between two players.

#include "play/Child.h"
#include "play/SpendingTest.h"

namespace quarn::test {
namespace {

using Economy = SpendingTest;

TEST_F(Economy, ANewcomerSpendsEverythingAndIsOfferedARecharge)
{
    enterGame(Start::Newcomer);
    const double metal = number("info/metalTxt");
    tap("starBtn");
    tap("buyBtn");
    fill("metal", "960000");
    tap("doBtn");
    EXPECT_EQ(confirm(), "购买资源成功");
    tap("cancelBtn");

    tap("shellBtn");
    EXPECT_EQ(text("moneyTxt"), "400");
    expectRefused("doBtn", RechargeOffer);
    EXPECT_TRUE(has("Recharge_MC"));
    for (int screen = 0; screen < 3; ++screen)
        key(Key::Back);
    EXPECT_EQ(text("info/moneyTxt"), "400");
    EXPECT_GE(number("info/metalTxt"), metal + 960'000);
}

TEST_F(Economy, ARefusedMoveCostsNothingAndKeepsItsInputs)
{
    enterGame(Start::Newcomer);
    tap("starBtn");
    tap("moveBtn");
    fill("xTxt", "1");
    fill("yTxt", "100");
    fill("zTxt", "6");
    tap("doBtn");
    EXPECT_EQ(confirm(), "这个位置已经有星球了！");
    EXPECT_FALSE(isBusy());

    fill("zTxt", "5");
    tap("doBtn");
    EXPECT_EQ(confirm(), "成功移动星球至[1:100:5]");
    EXPECT_EQ(text("moneyTxt"), "8000");
}

TEST(Trading, AnOfferSoldByOneIsBoughtByTheOther)
{
    const TempDir world, sellerHome, buyerHome;
    const SandboxChild sandbox({"--data-dir", world.path()});
    const DriveChild seller({"--gateway", sandbox.address(), "--account", "seller", "--data-dir", sellerHome.path()});
    const DriveChild buyer({"--gateway", sandbox.address(), "--account", "buyer", "--data-dir", buyerHome.path()});
    seller.enterGame("卖家");
    buyer.enterGame("买家");

    seller.run(R"(tap =市场
                  tap Trade_MC/tab/3
                  tap Trade_PartsCellMC[0]
                  fill amountTxt 7
                  fill singlePriceTxt 111
                  tap sellBtn
                  tap Trade_MC/tab/5)");
    EXPECT_EQ(seller.text("Trade_MyTradeCellMC/amountTxt"), "7");

    buyer.run("tap =市场\ntap ob4");
    ASSERT_EQ(buyer.text("Trade_BuyPartsCellMC[0]/totalTxt"), "777");
    buyer.run(R"(tap Trade_BuyPartsCellMC[0]/buyBtn
                 tap Lib_Alert/doBtn
                 tap Trade_MC/tab/3)");
    EXPECT_EQ(buyer.text("Trade_PartsCellMC[0]"), "127");
    buyer.run("key back");
    EXPECT_EQ(buyer.text("info/moneyTxt"), "9223");

    seller.run("key back\ntap =市场\ntap Trade_MC/tab/5");
    EXPECT_FALSE(seller.has("Trade_MyTradeCellMC"));
    seller.run("key back\ntap refreshBtn");
    EXPECT_EQ(seller.text("Main_InfoMC/moneyTxt"), "10777");
}

} // namespace
} // namespace quarn::test
