/*
 * Tests the panel that shortens, finishes or cancels a running job, and the price of finishing at
 * once. openOnMine sets up a queue with a known time left and opens the panel on its second job. A
 * tap on a tier raises a question that names the price, and only confirming it sends a command.
 * Since the job runs on while the question is open, several tests wait in between and check what
 * the answer then does.
 */
#include "game/view/build/Speed.h"

#include "game/view/build/ConstructionTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SpeedTest : public ConstructionTest {
protected:
    /// A ship job with the same queue id stands before the metal mine's.
    void openOnMine(int seconds)
    {
        enterGame();
        // A list is not a record, so reloadWith puts these two jobs in place of the whole queue.
        // BuildingLevel is the number of ships for the first job (x25) and the level to be reached
        // for the second (20→ 21).
        reloadWith(concat("{'NowFleeting':[",
                          "{'BuildingType':1,'BuildingId':1,'BuildingSeq':7,'BuildableTime':9000,'BuildingLevel':25},",
                          "{'BuildingType':2,'BuildingId':0,'BuildingSeq':7,'BuildableTime':", seconds,
                          ",'BuildingLevel':21}]}"));
        tap("buildList/c1");
    }

    void payWithGiftMoney()
    {
        tap("moneyCbo/btn");
        expectFinished("speed-currency");
        tap("StarDetail_MoneyCboMC/=礼金");
    }

    // The state of the panel without a job, which must hold as a whole: no name, no time, and
    // nothing left to finish.
    bool isEmpty() const { return text("nameTxt").empty() && text("timeTxt") == "--" && !isEnabled("x3"); }
};

TEST(FinishNowCost, FallsAtTheEdgesOfItsBands)
{
    // The time is rounded to minutes, and a minute costs 4 below 900 seconds, 3 below 3600 and 2
    // from there on. So 89 seconds cost 4 and 90 cost 8, while 899 cost 15 * 4 = 60 and 900 only
    // 15 * 3 = 45.
    const std::pair<double, double> costs[] = {{30, 4},   {59, 4},   {60, 4},     {89, 4},    {90, 8},
                                               {899, 60}, {900, 45}, {3599, 180}, {3600, 120}};
    for (const auto& [seconds, cost] : costs)
        EXPECT_EQ(finishNowCost(seconds), cost) << seconds;
}

TEST_F(SpeedTest, SellsEachTierInEitherCurrency)
{
    openOnMine(7200);
    EXPECT_EQ(text("nameTxt"), "正在建造 金属矿场 20→ 21");
    EXPECT_EQ(text("timeTxt"), "02:00:00");
    EXPECT_EQ(text("moneyTxt"), "240");
    EXPECT_EQ(text("totalTxt") + ' ' + text("lTxt"), "500000 100000");
    expectFinished("speed");

    gateway.answer("useProp", true);
    int item = 3000;
    for (const auto& [prefix, currency] : {std::pair{"x", "星核"}, {"n", "礼金"}}) {
        if (!has(concat(prefix, 0)))
            payWithGiftMoney();
        // The item number runs on through both currencies: 3000 to 3003 for x, 3004 to 3007 for n.
        // The last price is that of finishing, 120 minutes at 2.
        for (int tier = 0; const int price : {50, 150, 500, 240}) {
            tap(concat(prefix, tier++));
            EXPECT_EQ(confirm(), concat("\"确定花费 ", price, " ", currency, " 购买选择的项目？\""));
            EXPECT_THAT(commands(), ElementsAre(call("propService.useProp", Commander, item++, "build", 7, 1, 100, 4)));
            EXPECT_THAT(text("nameTxt"), HasSubstr("金属矿场"));
        }
    }

    tap("closeBtn");
    tap("buildList/c0");
    EXPECT_EQ(text("nameTxt"), "正在建造 护卫舰x25");
    EXPECT_TRUE(has("n0") && !has("x0")) << "the currency stays";
    expectFinished("speed-gift-money");
}

TEST_F(SpeedTest, OffersARechargeOnlyAboveTheBalance)
{
    openOnMine(7200);
    // 150 is exactly the price of x1 and enough, while 49 is one below that of n0. The Back key
    // leaves a question unanswered, so nothing is bought.
    reloadWith("{'user':{'moneyPoint':150,'lijin':49}}");
    tap("x1");
    EXPECT_THAT(message(), HasSubstr("确定花费"));
    key(Key::Back);
    tap("x2");
    EXPECT_THAT(message(), StartsWith("没有足够的星核"));
    key(Key::Back);
    payWithGiftMoney();
    tap("n0");
    EXPECT_THAT(confirm(), StartsWith("没有足够的礼金"));
    EXPECT_TRUE(has("Recharge_MC"));
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(SpeedTest, ClosesAfterFinishingAJobButStaysAfterCancellingOne)
{
    enterGame();
    for (const char* action : {"x3", "cancelBtn"}) {
        openFacility(Buildings, "晶体矿场");
        tap("updateBtn");
        openFacility(Buildings, "晶体矿场");
        tap("speedBtn");
        tap(action);
        confirm();
        EXPECT_FALSE(isBusy());
        // Finishing closes the panel and uncovers the detail screen, which must be closed before
        // the next pass. Cancelling leaves the panel open and empty, as checked after the loop.
        if (action[0] == 'x') {
            EXPECT_EQ(text("Build_DetailMC/lvTxt"), "20");
            tap("closeBtn");
        }
    }
    EXPECT_THAT(commands(), testing::Contains(call("buildService.cancelBuild", 1, 100, 4, Commander, 1)));
    EXPECT_TRUE(isEmpty());
    expectFinished("speed-empty");
}

TEST_F(SpeedTest, ThePriceFollowsTheTimeAgainAfterARefusal)
{
    openOnMine(95);
    gateway.answer("useProp", "该队列已经结束！");
    tap("x3");
    confirm();
    // The price stands still while the refusal is on screen. Once it is confirmed, about 84
    // seconds are left, which round to one minute and cost 4.
    wait(10'000);
    EXPECT_EQ(text("moneyTxt"), "8");
    EXPECT_EQ(confirm(), "该队列已经结束！");
    wait(1100);
    EXPECT_EQ(text("moneyTxt"), "4");
}

TEST_F(SpeedTest, AsksAgainWhenThePriceRoseDuringTheQuestion)
{
    openOnMine(3602);
    tap("x3");
    // At 3602 seconds the price is 60 * 2 = 120, but at 3598 it is 60 * 3 = 180. The first
    // confirmation must therefore send nothing and bring up a second question with the higher
    // price.
    wait(4000);
    EXPECT_THAT(confirm(), HasSubstr(" 120 "));
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_THAT(confirm(), HasSubstr(" 180 "));
    EXPECT_THAT(commands(), testing::SizeIs(1));
}

TEST_F(SpeedTest, SendsNothingForAJobThatEndedDuringTheQuestion)
{
    openOnMine(3);
    tap("x3");
    // Without an answer to DoLogin no new snapshot arrives, so the panel has to empty itself when
    // the three seconds are over.
    gateway.silence("DoLogin");
    wait(4000);
    confirm();
    EXPECT_TRUE(isEmpty());
    tap("cancelBtn");
    confirm();
    EXPECT_FALSE(isBusy());
    wait(20'000);
    EXPECT_THAT(commands(), IsEmpty());
}

} // namespace
} // namespace quarn::test
