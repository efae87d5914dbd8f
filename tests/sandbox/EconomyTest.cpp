/*
 * Spends, trades and refits through the in-process server and checks what each action does to
 * cores and parts. Player::ask puts the commander's name first, so the argument lists here leave
 * it out. The tables of cases run against one player in the order written, and the dice are seeded
 * by Table, so adding or moving a call can change later results.
 */
#include "sandbox/Player.h"

namespace quarn::sandbox {
namespace {

TEST(SandboxEconomy, ChargesThePricesThatTheScreensShow)
{
    struct Case {
        const char* method;
        Value::Items args;
        double price;
    };
    const char* here = "1:100:4";
    // The rows share one city, so their order matters: the last row can name 3:121:5 only because
    // the row before it moved the city there. The amounts given to balanceCityResource add up to
    // zero, as in -250 + 300 - 50. The 157 for buyClipExchange is the price of 150 with a fee of 7
    // on top.
    const Case cases[] = {
        {"loginService.protectCity", {here}, 500},
        {"loginService.fakeUser", {1}, 600},
        {"loginService.fakeUser", {0}, 500},
        {"loginService.largeCity", {here}, 500},
        {"loginService.changeCityType", {here}, 1000},
        {"loginService.buyCityResource", {here, "100|1|0"}, 2},
        {"loginService.balanceCityResource", {here, "-250|300|-50"}, 200},
        {"propService.addItemBag", {41}, 1},
        {"propService.addItemBag", {60}, 5},
        {"propService.addItemBag", {42}, 17},
        {"propService.buyClipExchange", {3, 150}, 157},
        {"propService.updateItem", {1000, true, 10}, 200},
        {"insuranceService.buyInsurance", {1}, 1000},
        {"loginService.getDailyAward", {here, "16", 5}, 1000},
        {"loginService.getDailyAward", {here, "25", 10}, 5000},
        {"loginService.moveCity", {here, "3:121:5"}, 2000},
        {"loginService.moveCity", {"3:121:5", ""}, 1000},
    };
    Table table({.veterans = true});
    Player player(table, "甲");
    for (const auto& [method, args, price] : cases) {
        // Read afresh for each row, so that the price is the difference made by this call alone.
        const double before = player.cores();
        const Value answer = player.ask(method, args);
        EXPECT_EQ(before - player.cores(), price) << method << " " << answer;
    }
}

TEST(SandboxEconomy, ARefusalChangesNothing)
{
    const char* here = "1:100:4";
    // Some rows break just one rule. The amounts -5000 and 5100 add up to more than zero, but one
    // of them is negative, and -1 and 500 do not balance to zero.
    const std::pair<const char*, Value::Items> cases[] = {
        {"loginService.buyCityResource", {here, "-5000|5100|0"}},
        {"loginService.buyCityResource", {here, "2000000|0|0"}},
        {"loginService.balanceCityResource", {here, "-1|500|0"}},
        {"loginService.balanceCityResource", {here, "-900000|900000|0"}},
        {"loginService.moveCity", {here, "1:100:6"}},
        {"loginService.moveCity", {here, "100:1:1"}},
        {"loginService.delCity", {here}},
        {"loginService.getMoon", {"1:100:1"}},
        {"loginService.getDailyAward", {here, "5", 1}},
        {"loginService.getDailyAward", {here, "0", 0}},
        {"loginService.getDailyReward", {7}},
        {"loginService.duihuan", {"nothing"}},
        {"propService.addExchange", {1000, 121, 5}},
        {"propService.addExchange", {0, 1, 0}},
        {"propService.buyClipExchange", {10, 10}},
        {"propService.updateItem", {1000, true, 1}},
        {"propService.decomposeItem", {1000, false, 1}},
        {"propService.updateFleet", {4, "fleet", 0}},
        {"propService.strengthFleet", {0, "guard", 0, true}},
    };
    Table table;
    Player player(table, "甲");
    const Value before = Value::list({player.snapshot(), player.ask("propService.getUserItem")});
    for (const auto& [method, args] : cases) {
        EXPECT_TRUE(player.ask(method, args).isText()) << method << Value::list(args);
        // Parts are listed by getUserItem, so the bag is compared along with the snapshot. The
        // loop stops at the first difference, because every later row would be measured against a
        // state that no longer holds.
        ASSERT_EQ(Value::list({player.snapshot(), player.ask("propService.getUserItem")}), before) << method;
    }
}

TEST(SandboxEconomy, AVeteranRefitsAFrigateIntoOneNationsBranch)
{
    Table table;
    Player player(table, "甲");
    EXPECT_THAT(player.ask("loginService.duihuan", {" VETERAN "}), Says("兑换成功"));
    // The same code in lower case and without spaces counts as used, so neither case nor
    // surrounding spaces make a new code.
    EXPECT_THAT(player.ask("loginService.duihuan", {"veteran"}), Says("已经使用"));
    for (int level = 1; level <= 15; ++level)
        ASSERT_THAT(player.ask("propService.updateFleet", {1, "fleet", 0}), IsDone()) << level;
    // Fifteen plain refits are the limit, and a sixteenth is refused. From there only a branch is
    // open, and taking branch 2 shuts out branch 1.
    EXPECT_TRUE(player.ask("propService.updateFleet", {1, "fleet", 0}).isText());
    EXPECT_THAT(player.ask("propService.updateFleet", {1, "fleet", 2}), IsDone());
    EXPECT_THAT(player.ask("propService.updateFleet", {1, "fleet", 1}), Says("另一个势力"));
    EXPECT_EQ(player.parts(9002), 1);
    EXPECT_EQ(player.call("fleetService.getList", {"1:100:4", "甲", "fleet", 1})["life"], Value(28));
}

TEST(SandboxEconomy, TheWorkshopRollsTheShownChancesAndKeepsWhatAFailureCost)
{
    Table table({.veterans = true});
    Player player(table, "甲");
    player.ask("propService.updateItem", {2011, false, 401});
    EXPECT_EQ(player.parts(2011), 100);
    // The yield depends on the rolls, so it is held to a range instead of an exact number.
    EXPECT_THAT(player.parts(2012), testing::AllOf(testing::Gt(160), testing::Lt(195)));
    EXPECT_THAT(player.ask("propService.decomposeItem", {1004, false, 5}), Says("降级失败"));
    player.ask("propService.decomposeItem", {1004, true, 5});
    EXPECT_EQ(player.parts(1003), 5);

    const double blueprints = player.parts(10001);
    int successes = 0;
    for (int step = 1; step <= 70; ++step) {
        successes += player.ask("propService.strengthFleet", {1, "fleet", 1, false}) == Value(true);
        // The first 21 steps must all succeed, and after that a step may fail. Over all 70 at
        // least one has to.
        ASSERT_TRUE(step > 21 || successes == step);
    }
    EXPECT_LT(successes, 70);
    // The level equals the number of successes, so a failure does not lower it, while every try
    // costs one blueprint whether it succeeds or not.
    EXPECT_EQ(player.snapshot()["fleetArray"][1][9], Value(successes));
    EXPECT_EQ(player.parts(10001), blueprints - 70);
}

TEST(SandboxEconomy, OnePlayerBuysWhatAnotherOffers)
{
    Table table;
    Player seller(table, "甲");
    Player buyer(table, "乙");
    ASSERT_THAT(seller.ask("propService.addExchange", {1020, 40, 40}), IsDone());
    ASSERT_THAT(seller.ask("propService.addExchange", {0, 4, 160}), IsDone());
    const Value offer = buyer.ask("propService.getItemExchange", {"能量电池", 1, 0})["deal"][0];
    EXPECT_EQ(offer["price"], Value("40+2"));
    EXPECT_THAT(buyer.ask("propService.cancelExchange", {offer["id"]}), Says("不是您的"));
    EXPECT_THAT(buyer.ask("propService.buyItemExchange", {offer["id"]}), IsDone());
    EXPECT_THAT(buyer.ask("propService.buyItemExchange", {offer["id"]}), Says("下架"));
    EXPECT_THAT(buyer.ask("propService.buyClipExchange", {1, 40}), IsDone());
    EXPECT_EQ(buyer.parts(1020), 80);
    // The seller receives 40 for the batteries and 160 / 4 = 40 for the single clip. The buyer's
    // fee, the 2 in "40+2", does not reach the seller.
    EXPECT_EQ(seller.cores(), 10'080);

    table.now += 10 * Minute;
    // Three of the four clips were left at 40 each, and their sale brings the missing 120.
    EXPECT_EQ(seller.cores(), 10'200) << "neighbours buy what is fairly priced";
}

TEST(SandboxEconomy, ADailyGiftComesBackTheNextDay)
{
    Table table;
    Player player(table, "甲");
    for (const int pack : {1, 2}) {
        EXPECT_THAT(player.ask("loginService.getDailyReward", {pack}), Says("领取成功"));
        EXPECT_THAT(player.ask("loginService.getDailyReward", {pack}), Says("已经领取"));
    }
    table.now += Day;
    const Value packs = player.ask("loginService.getDailyRewardInfo")["rewarddetail"];
    // The array counts from 0 and the packs from 1. After a day pack 1 can be taken again, while
    // pack 2 stays taken.
    EXPECT_EQ(packs[0]["status"], Value(1));
    EXPECT_EQ(packs[1]["status"], Value(2));
}

} // namespace
} // namespace quarn::sandbox
