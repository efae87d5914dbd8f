/*
 * Covers insurance from both ends: buying and cancelling a policy in the trade screen, and
 * claiming with one after a lost battle. The two meet, since a claim leads on to the screen that
 * refills the resources and the claim screen can open the purchase. The helpers prepare the
 * gateway's answers before a screen opens, because the screens ask as they open.
 */
#include "game/model/core/Constants.h"
#include "game/model/core/report/BattleReport.h"
#include "play/SpendingTest.h"

namespace quarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class InsuranceTest : public SpendingTest {
protected:
    static constexpr const char* Plans = "Trade_BuyInsuranceCboMC";

    void SetUp() override { enterGame(); }

    // Three policies with different dates. The first has an all-zero end, which the list shows as
    // "--" with no way to cancel, and the second has a real one. The tests pick the second, whose
    // id is 8.
    void holdThreePolicies()
    {
        gateway.answer("getInsurance", json(R"([
            {"id": 7, "type": 1, "end": "0000-00-00 00:00:00", "time": "2026-01-02 03:04:05"},
            {"id": 8, "type": 5, "end": "2026-02-02 03:04:05", "time": "0000-00-00 00:00:00"},
            {"id": 9, "type": 2, "end": "", "time": ""}])"));
    }

    void openClaims()
    {
        gateway.answer("insuranceService.getResource", json(R"({"wood": 120000, "iron": 45000, "food": 900})"));
        send(Constants::DO_CLAIMS, make<BattleReport>(42));
        // Drops the calls made while opening, so a test sees only its own.
        commands();
    }
};

TEST_F(InsuranceTest, APlanIsBoughtOnceAndCancelledAfterAQuestion)
{
    tap("starBtn");
    tap("claimeBtn");
    EXPECT_EQ(count("ClaimsAssets_CellMC"), 2);
    tap("buyBtn");
    expectRefused("doBtn", "请选择要投保的保单！");
    tap("cbo");
    expectFinished("Trade-plans");
    tap(concat(Plans, "/1"));
    EXPECT_EQ(text("crystalTxt"), "330000");

    const double before = cores();
    tap("doBtn");
    EXPECT_THAT(commands(), Contains(call("insuranceService.buyInsurance", Commander, 1)));
    EXPECT_EQ(confirm(), "购买保单成功！");
    // The plan costs 1000 star cores. The amount was read before the tap, as the screen shows the
    // new balance afterwards.
    EXPECT_EQ(number("Trade_BuyInsuranceMC/moneyTxt"), before - 1000);
    EXPECT_EQ(text("needTxt"), "0");
    // The purchase has cleared the choice, so a second tap is refused and cannot buy the same plan
    // again.
    expectRefused("doBtn", "请选择要投保的保单！");

    choose("cbo", Plans, 3);
    expectFinished("Trade-BuyInsurance");
    // Going to another tab and back must drop the chosen plan as well.
    tap("Trade_MC/tab/5");
    tap("Trade_MC/tab/4");
    expectRefused("doBtn", "请选择要投保的保单！");

    tap("cancelBtn");
    // The first text is the question and the second is the outcome, so confirm() is needed twice.
    EXPECT_EQ(confirm(), "确定取消当前的保险吗？");
    EXPECT_EQ(confirm(), "退保成功！");
    EXPECT_FALSE(has("Trade_BuyInsuranceCellMC"));
}

TEST_F(InsuranceTest, TheLastCoresShowRedAndStillBuy)
{
    // One core short of the plan's 1000, which brings up the offer to recharge instead of a
    // purchase.
    refreshWith("moneyPoint", 999);
    send(Constants::DO_TRADE, {}, "buyInsurance");
    choose("cbo", Plans, 1);
    expectRefused("doBtn", RechargeOffer);
    // Exactly 1000 is enough. The balance is shown in red all the same, so the colour is no sign
    // that the purchase will be refused.
    refreshWith("moneyPoint", 1000);
    tap("closeBtn");
    EXPECT_EQ(text("moneyTxt"), "1000");
    EXPECT_EQ(color("moneyTxt"), Red);
    tap("doBtn");
    EXPECT_EQ(confirm(), "购买保单成功！");
}

TEST_F(InsuranceTest, AClaimLeadsToTheRefill)
{
    holdThreePolicies();
    gateway.answer("claimInsurance", true);
    gateway.answer("addResource", true);
    openClaims();
    // The crystal field shows the "iron" amount of the answer, 45000.
    EXPECT_EQ(text("crystalTxt"), "45000");
    EXPECT_EQ(text("t1"), "(单项资源理赔上限： 600000000)");
    tap("rdo1");
    expectFinished("Claims");
    tap("doBtn");
    // The report number comes first, then the policy: 42 from openClaims() and 8 from the second
    // radio button.
    EXPECT_THAT(commands(), ElementsAre(call("insuranceService.claimInsurance", Commander, 42, 8)));
    EXPECT_THAT(confirm(), StartsWith("理赔成功"));

    expectFinished("ClaimAssets");
    EXPECT_EQ(text("ClaimsAssets_CellMC[0]/endTime"), "--");
    EXPECT_FALSE(isEnabled("ClaimsAssets_CellMC[0]/cancelBtn"));
    tap("doBtn");
    EXPECT_THAT(commands(), Contains(call("insuranceService.addResource", Commander, Home)));
    EXPECT_EQ(confirm(), "补充资源成功！");
    // The second row is policy 8, and the call carries its id and not its place in the list.
    tap("ClaimsAssets_CellMC[1]/cancelBtn");
    EXPECT_THAT(commands(), ElementsAre(call("insuranceService.sellInsurance", Commander, 8)));
}

TEST_F(InsuranceTest, APolicyThatIsGoneLeavesNoRow)
{
    holdThreePolicies();
    openClaims();
    tap("rdo1");
    // The policies disappear while the purchase screen lies on top. Closing it must rebuild the
    // claim screen, or the chosen button would still stand for a policy that no longer exists.
    gateway.answer("getInsurance", Value::list());
    tap("buyBtn");
    tap("closeBtn");
    EXPECT_FALSE(has("rdo0") || has("rdo1") || has("n1"));
    EXPECT_EQ(text("t0"), "");
    expectRefused("doBtn", "当前没有保单\n点击 【确定】 购买保单\n点击 【取消】 返回");
    // Accepting the offer to buy opens the purchase screen again.
    EXPECT_TRUE(has("Trade_BuyInsuranceMC"));
}

} // namespace
} // namespace quarn::test
