// Spending star cores: with enough, with too few, against the server's will, and between two players.

#include "play/Child.h"
#include "play/SpendingTest.h"

namespace quarn::test {
namespace {

using Economy = SpendingTest;

// The figures hang together: 960000 metal cost one star core per 100, which is 9600, so a
// newcomer's 10000 shrink to 400.
TEST_F(Economy, ANewcomerSpendsEverythingAndIsOfferedARecharge)
{
    enterGame(Start::Newcomer);
    // Metal is read before the purchase. The mines keep adding to it, so the last check asks for
    // at least 960000 more, not for an exact sum.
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
    // Three presses of Back close the recharge offer and the screens under it, so that the balance
    // is read again on the main screen.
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

    // Only the third coordinate is typed again. That the success message names [1:100:5] proves
    // that the 1 and the 100 outlived the refusal.
    fill("zTxt", "5");
    tap("doBtn");
    EXPECT_EQ(confirm(), "成功移动星球至[1:100:5]");
    EXPECT_EQ(text("moneyTxt"), "8000");
}

TEST_F(Economy, OrdersAndSpeedUpsCostWhatTheyShow)
{
    enterGame();
    // Tiers whose name begins with x are paid from moneyTxt, those with n from lijinTxt.
    for (const std::string tier : {"x1", "x3", "n2", "n3", "n0"}) {
        SCOPED_TRACE(tier);
        const double metal = number("info/metalTxt");
        openFacility(2, "护卫舰");
        const double cost = 50'000 * number("costs/metalTxt");
        fill("inputTxt", "50000");
        tap("buildBtn");
        EXPECT_NEAR(number("info/metalTxt"), metal - cost, 1000) << "the mines go on working";

        const char* balance = tier[0] == 'x' ? "info/moneyTxt" : "info/lijinTxt";
        const double before = number(balance);
        tap("buildList/c0");
        // The tier's button is missing while the other currency is selected, so the first row of
        // the list is chosen to bring it up.
        if (!has(tier))
            choose("moneyCbo", "StarDetail_MoneyCboMC", 0);
        wait(40'000);
        tap(tier);
        // The price is the second word of the message, cut at spaces. A message without a space
        // makes at(1) throw.
        const double price = parseNumber(split(confirm(), " ").at(1));
        ASSERT_TRUE(findWayToMainScreen());
        EXPECT_EQ(number(balance), before - price);
    }
}

TEST_F(Economy, AClaimPaysWhatTheBattleReportShowsAsLost)
{
    enterGame();
    openMenu("星系图");
    tap("Map_CellMC[1]");
    tap("attackBtn");
    fill("amountInput", "2000");
    tap("battleBtn");
    confirm();
    wait(120'000);
    ASSERT_TRUE(findWayToMainScreen());
    tap("reportBtn");
    tap("Report_CellMC");
    tap("insuranceBtn");
    const double lost = number("metalTxt");
    EXPECT_GT(lost, 0);

    // One button serves the whole claim: the first press comes before a policy is bought, the next
    // claims, the third refills the stock, and the last is told that the policy is used up.
    tap("doBtn");
    confirm();
    choose("cbo", "Trade_BuyInsuranceCboMC", 2);
    tap("doBtn");
    EXPECT_EQ(confirm(), "购买保单成功！");
    tap("closeBtn");
    tap("doBtn");
    EXPECT_EQ(confirm(), "理赔成功！您确定立即补充资源吗?");
    EXPECT_EQ(number("metalTxt"), lost);

    const double stock = number("mTxt");
    tap("doBtn");
    EXPECT_EQ(confirm(), "补充资源成功！");
    EXPECT_NEAR(number("mTxt"), stock + lost, 100) << "the mines go on working";
    EXPECT_EQ(text("metalTxt"), "0");
    tap("closeBtn");
    tap("doBtn");
    EXPECT_EQ(confirm(), "这份保单已经理赔过了！");
}

TEST(Trading, AnOfferSoldByOneIsBoughtByTheOther)
{
    // The folders are declared before the processes that use them, so they are destroyed after
    // them. For the same reason the sandbox outlives both clients.
    const TempDir world, sellerHome, buyerHome;
    const SandboxChild sandbox({"--data-dir", world.path()});
    const DriveChild seller({"--gateway", sandbox.address(), "--account", "seller", "--data-dir", sellerHome.path()});
    const DriveChild buyer({"--gateway", sandbox.address(), "--account", "buyer", "--data-dir", buyerHome.path()});
    seller.enterGame("卖家");
    buyer.enterGame("买家");

    // Seven parts at 111 each make 777, which takes the buyer from 10000 to 9223 and the seller to
    // 10777.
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

    // The market is left and opened again to load the seller's offers anew, and the balance is
    // read only after a refresh.
    seller.run("key back\ntap =市场\ntap Trade_MC/tab/5");
    EXPECT_FALSE(seller.has("Trade_MyTradeCellMC"));
    seller.run("key back\ntap refreshBtn");
    EXPECT_EQ(seller.text("Main_InfoMC/moneyTxt"), "10777");
}

} // namespace
} // namespace quarn::test
