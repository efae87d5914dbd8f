/*
 * Buys recharge packages through the screen, once with success and once with a failed order, and
 * checks the orders sent, the message and whether the screen stays open.
 */
#include "play/GameTest.h"

namespace quarn::test {
namespace {

using testing::_;
using testing::ElementsAre;

struct Recharge : GameTest {};

TEST_F(Recharge, APaidPackageClosesTheScreenAndTheHeaderShowsTheNewBalance)
{
    enterGame(Start::Newcomer);
    const int before = std::stoi(text("info/moneyTxt"));
    tap("chargeBtn");
    EXPECT_EQ(text("moneyTxt"), toText(before));
    expectFinished("Recharge");

    tap("=充值300元获得31000星核");
    // Orders are read after a pause, so a delayed duplicate would break the count of one.
    wait(1000);
    const auto orders = commands();
    ASSERT_THAT(orders, testing::SizeIs(1));
    EXPECT_EQ(orders[0].method, "loginService.pay_ruvo");
    EXPECT_THAT(orders[0].args, ElementsAre(_, Commander, 300, 0, _));
    EXPECT_EQ(confirm(), "支付成功！ 请稍候刷新游戏。");
    EXPECT_EQ(text("info/moneyTxt"), toText(before + 31'000));
}

TEST_F(Recharge, AFailedOrderLeavesTheScreenOpenAndTheSamePackageCanBePickedAgain)
{
    enterGame();
    tap("chargeBtn");
    // An empty record makes the order fail. The second pass shows that the first failure did not
    // block the package; takeMethods empties the record between passes.
    gateway.answer("pay_ruvo", Value::record());
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("Recharge_CellMC[0]");
        EXPECT_NE(confirm(), "");
        EXPECT_THAT(gateway.takeMethods(), ElementsAre("pay_ruvo"));
    }
    EXPECT_TRUE(has("Recharge_MC"));
}

} // namespace
} // namespace quarn::test
