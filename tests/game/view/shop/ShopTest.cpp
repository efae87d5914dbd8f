/*
 * Covers the places where currency is spent or rewards are collected: the exchange, archaeology,
 * gift packs, legion medals and redeem codes. Each test starts as a newcomer, opens one of these
 * screens, and compares the question asked, the command sent and the balance shown afterwards.
 * Limits are probed by refreshing the balance to one below the price and then to the price itself.
 * Commands are emptied when read, so an empty list means nothing was sent since the last look.
 */
#include "game/model/core/Constants.h"
#include "play/SpendingTest.h"
#include "runtime/display/MovieClip.h"

namespace quarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ShopTest : public SpendingTest {
protected:
    static constexpr const char* NoDraws = "内容获取失败，请稍候重试";

    void SetUp() override { enterGame(Start::Newcomer); }

    static RemoteCall award(const char* id, int times)
    {
        return call("loginService.getDailyAward", Commander, Home, id, times);
    }

    /// Picks a good, and closes the panel again.
    std::string answerTo(int id)
    {
        // The text has to be read before the tap that closes the panel. That tap confirms when the
        // panel holds a question, so for an affordable good this helper really buys it.
        tap(concat("Market_MC/", id));
        std::string shown = text("alert/txt");
        tap("alert/doBtn");
        return shown;
    }
};

TEST_F(ShopTest, OneQuestionBuysOnce)
{
    openMenu("兑换");
    expectFinished("Market");
    // Option 1 is a quantity of 5, which the award call carries as its last argument.
    choose("typeCbo", "Market_CboMC", 1);
    tap("Market_MC/0");
    EXPECT_EQ(text("alert/txt"), "确定花费 1000 星辰碎片 获得少量金属、少量晶体、少量核能？");
    tap("alert/doBtn");
    EXPECT_THAT(commands(), ElementsAre(award("0", 5)));
    EXPECT_EQ(text("moneyTxt"), "29000");
    EXPECT_THAT(text("alert/txt"), HasSubstr("60000"));
    // The panel now holds the result, not the question. Tapping the same button again must not buy
    // a second time, which the empty command list at the end confirms.
    tap("alert/doBtn");

    tap("Market_MC/1");
    // A question left by Back must not reappear when the market is reopened.
    key(Key::Back);
    openMenu("兑换");
    EXPECT_FALSE(has("alert"));
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(ShopTest, ARefusedGoodCannotBeConfirmed)
{
    openMenu("兑换");
    choose("moneyCbo", "Market_MoneyCboMC", 1);
    // 39 is one short of the price of 40, so good 8 is refused; at exactly 40 it is offered.
    refreshWith("lijin", 39);
    EXPECT_EQ(answerTo(8), "礼金不足");
    EXPECT_THAT(answerTo(14), StartsWith("所在星球不能满足"));
    EXPECT_THAT(commands(), IsEmpty());

    refreshWith("lijin", 40);
    EXPECT_THAT(answerTo(8), StartsWith("确定花费 40 礼金"));
    EXPECT_THAT(commands(), ElementsAre(award("8", 1)));
}

TEST_F(ShopTest, TheShipsCountDownAndStayPickable)
{
    openMenu("兑换");
    refreshWith("sptime", 3);
    // The last digit is left open because a second may pass before the text is read.
    EXPECT_THAT(text("wait5"), StartsWith("00:00:0"));
    expectFinished("Market-waiting");
    tap("Market_MC/4");
    EXPECT_THAT(text("alert/txt"), StartsWith("确定花费 5000 星辰碎片"));
    // 3200 ms outlasts the 3 second countdown, after which the timer must be gone.
    wait(3200);
    EXPECT_FALSE(has("wait5"));
}

TEST_F(ShopTest, ArchaeologyDrawsOnlyWhatTheServerHasListed)
{
    // Without a list there are no prices, so a draw is refused with the same message as the failed
    // load.
    gateway.fault("getArcheology", "断线");
    openMenu("考古");
    EXPECT_EQ(confirm(), NoDraws);
    expectRefused("24", NoDraws);
    tap("closeBtn");

    gateway.forget("getArcheology");
    openMenu("考古");
    expectFinished("Kaogu");
    // Option 2 stands for ten draws. At 500 each they cost 5000, which leaves 5000.
    choose("typeCbo", "Kaogu_CboMC", 2);
    EXPECT_EQ(text("25"), "500星核");
    tap("25");
    EXPECT_THAT(audit(), testing::Not(Contains(HasSubstr("cuts off"))));
    tap("alert/doBtn");
    EXPECT_THAT(commands(), Contains(award("25", 10)));
    EXPECT_EQ(text("moneyTxt"), "5000");
    key(Key::Back);

    // Slots are filled by position, not by the listed name: the single entry "30" lands in slot
    // 24, and slot 25 has nothing to offer.
    gateway.answer("getArcheology", json(R"([{"name": "30", "money": 7, "unit": "星核", "tip": "试试"}])"));
    openMenu("考古");
    EXPECT_FALSE(has("alert"));
    EXPECT_EQ(text("24"), "7星核");
    EXPECT_FALSE(isEnabled("25"));
}

TEST_F(ShopTest, AGiftPackIsClaimedAndThenShowsAsTaken)
{
    openMenu("礼包");
    commands();
    tap("LiBao_CellMC[0]/getBtn");
    EXPECT_THAT(commands(), Contains(call("loginService.getDailyReward", Commander, 1)));
    EXPECT_THAT(confirm(), StartsWith("领取成功"));
    EXPECT_EQ(cores(), 10'500);
    EXPECT_TRUE(has("LiBao_CellMC[0]/getMC"));
    expectFinished("Libao");
}

TEST_F(ShopTest, GiftPacksOfAnyStatusAndAFailedList)
{
    // The list mixes unusual statuses, markup in a name and a number as icon; both cells must
    // still be built, with the tags removed from the name.
    gateway.answer("getDailyRewardInfo", json(R"({"rewarddetail": [
        {"id": 1, "status": 3, "icon": "none", "name": "<b>甲</b>"}, {"id": 2, "status": 10, "icon": 1e30}]})"));
    openMenu("礼包");
    EXPECT_EQ(text("LiBao_CellMC[0]"), "甲");
    tap("LiBao_CellMC[1]/chargeBtn");
    EXPECT_TRUE(has("Recharge_MC"));

    send(Constants::DO_CLOSE);
    gateway.answer("getDailyRewardInfo", "活动已结束");
    openMenu("礼包");
    EXPECT_EQ(confirm(), "活动已结束");
    EXPECT_TRUE(isOnMainScreen());
}

TEST_F(ShopTest, MedalsAreBoughtUpToTheBalance)
{
    refreshWith("moneyPoint", 519);
    openMenu("军团");
    tap("createBtn");
    fill("input", "曙光远征军");
    tap("createBtn");
    tap("=捐献");
    tap("buyBtn");
    expectRefused("doBtn", "请输入要购买的勋章数量");
    // At 300 each this comes to 900000000000, beyond 32 bits, and it must be written out in full.
    fill("m3/amountInput", "3000000000");
    EXPECT_EQ(text("countTxt"), "900000000000");
    // One m0, two m2 and one m3 cost 520 together, one more than the balance of 519.
    fill("m0/amountInput", "1");
    fill("m2/amountInput", "2");
    fill("m3/amountInput", "1");
    EXPECT_EQ(color("countTxt"), Red);
    expectRefused("doBtn", "没有足够的星核购买这些勋章");

    refreshWith("moneyPoint", 520);
    expectFinished("BuyMedal");
    // The scripted balance of 520 has to go, or it would hide the gateway's own figure after the
    // purchase, 10000 - 520 = 9480.
    gateway.forget("getRefresh");
    tap("doBtn");
    // The amounts line up with the four ids, so the medal not chosen keeps its place as 0.
    EXPECT_THAT(commands(),
                ElementsAre(call("propService.BuyProp", 1, 100, 4, Commander, "1101,1102,1103,1104", "1,0,2,1")));
    EXPECT_EQ(confirm(), "购买勋章成功");
    EXPECT_EQ(text("countTxt"), "0");
    EXPECT_EQ(text("ptTxt"), "9480");
}

TEST_F(ShopTest, ARedeemedCodeRepaintsTheCard)
{
    tap("playerBtn");
    tap("duihuanBtn");
    expectFinished("DuiHuan");
    expectRefused("doBtn", "请填入正确的兑换码");
    // The leading space is sent exactly as typed.
    fill("DuiHuan_MC/txt/txt", " quarn");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("loginService.duihuan", Commander, " quarn")));
    EXPECT_THAT(confirm(), StartsWith("兑换成功"));
    tap("cancelBtn");
    EXPECT_EQ(text("moneyTxt"), "15000");
}

} // namespace
} // namespace quarn::test
