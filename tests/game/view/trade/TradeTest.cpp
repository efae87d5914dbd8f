/*
 * Tests the market's tabs for a newcomer: buying parts, buying and selling star shards, selling
 * parts and opening locked bag cells. openMarket() goes to a tab and drops the calls made on the
 * way, so each test compares only what its own taps send. Prices are followed from the typed
 * number through the shown total to the call and, for purchases, to the balance in star cores.
 */
#include "game/view/trade/BuyPartsCell.h"
#include "play/SpendingTest.h"

namespace quarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TradeTest : public SpendingTest {
protected:
    void SetUp() override { enterGame(Start::Newcomer); }

    void openMarket(int tab)
    {
        openMenu("市场");
        tap(concat("Trade_MC/tab/", tab));
        commands();
    }

    // Builds the expected query from the search text, the sort order and the page, which counts
    // from 0.
    static RemoteCall listing(const char* search, int order, int page)
    {
        return call("propService.getItemExchange", Commander, search, order, page);
    }
};

TEST(PartsCellPrice, RisesAsTheBagOpens)
{
    // The fewer cells are still locked, the dearer the next one: 1 at 20 locked, 62 at 16 and 500
    // at 8, where the price stays down to 0. With 22 locked it is 12, more than at 20.
    for (const auto& [locked, price] : {std::pair{20, 1}, {19, 5}, {16, 62}, {9, 449}, {8, 500}, {0, 500}, {22, 12}})
        EXPECT_EQ(partsCellPrice(locked), price) << locked;
}

TEST_F(TradeTest, OffersArePagedSortedSearchedAndBought)
{
    openMenu("市场");
    // Opening asks for the first page in sort order 1 and also for the shard prices, in this
    // order.
    EXPECT_THAT(commands(), ElementsAre(listing("", 1, 0), call("propService.getChipExchange", Commander)));
    expectFinished("Trade-BuyParts");
    tap("nextBtn");
    EXPECT_THAT(commands(), ElementsAre(listing("", 1, 1)));

    // The total is read before the tap, because the list is loaded again after the purchase and
    // another offer may then stand in the first row.
    const double expected = cores() - number("Trade_BuyPartsCellMC[0]/totalTxt");
    tap("Trade_BuyPartsCellMC[0]/buyBtn");
    EXPECT_EQ(confirm(), "购买成功");
    EXPECT_EQ(cores(), expected);
    // The list is read again on the page the player was on, not on the first one.
    EXPECT_THAT(commands(), Contains(listing("", 1, 1)));

    fill("searchPanel/txt", "没有这个");
    tap("searchBtn");
    tap("ob3");
    tap("resetBtn");
    // A search starts at page 0, and changing the order keeps the search text. The reset button
    // adds no call, so there are two in all.
    EXPECT_THAT(commands(), ElementsAre(listing("没有这个", 1, 0), listing("没有这个", 3, 0)));
    EXPECT_TRUE(has("emptyTxt"));
}

TEST_F(TradeTest, ShardsArePricedAtTheAverageWithAFee)
{
    // The average price is for 1000 shards, and the amount field counts in thousands. 3 gives
    // 37.5, which is shown as 38.
    gateway.answer("getChipExchange", json(R"({"aPrice": 12.5, "deal": []})"));
    openMarket(0);
    EXPECT_EQ(text("priceTxt"), "1000碎片 = 12.5 星核");
    expectRefused("buyBtn", "请输入要购买的星辰碎片的数量");
    fill("suipianTxt", "3");
    EXPECT_EQ(text("xingheTxt"), "38");
    EXPECT_EQ(text("addTxt"), "+1");
    expectFinished("Trade-BuySuiPian");

    fill("xingheTxt", "200");
    tap("buyBtn");
    EXPECT_THAT(commands(), ElementsAre(call("propService.buyClipExchange", Commander, 3, 200)));
    EXPECT_EQ(confirm(), "星辰碎片购买成功");
    EXPECT_EQ(text("totalTxt"), "33000");
    // The bid of 200 costs 210, a fee of 10. For 38 the fee shown above is 1, which fits five
    // percent rounded down.
    EXPECT_EQ(cores(), 10'000 - 210);
    EXPECT_EQ(text("xingheTxt"), "0");
    EXPECT_EQ(text("addTxt"), "1");
}

TEST_F(TradeTest, ShardsAreOfferedAtTheTypedPriceAndNeverForNothing)
{
    refreshWith("suipian", 2999);
    openMarket(1);
    expectRefused("sellBtn", "请输入要出售的星辰碎片的数量");
    // Only whole thousands can be sold. Of 2999 shards that makes 2, so the typed 7 is cut to 2.
    fill("suipianTxt", "7");
    fill("xingheTxt", "0");
    expectRefused("sellBtn", "请输入不为0的价格");

    fill("xingheTxt", "1000");
    // The balance changes while the form is filled in. 2500 shards still make two lots, and the
    // typed price must survive the refresh.
    refreshWith("suipian", 2500);
    expectFinished("Trade-SellSuiPian");
    tap("sellBtn");
    EXPECT_THAT(commands(), Contains(call("propService.addExchange", Commander, 0, 2, 1000)));
    EXPECT_EQ(confirm(), "星辰碎片出售成功");

    tap("Trade_MC/tab/5");
    expectFinished("Trade-MyTrade");
    EXPECT_THAT(text("Trade_MyTradeCellMC/totalTxt"), testing::StartsWith("1000\n+"));
    tap("cancelBtn");
    EXPECT_FALSE(has("Trade_MyTradeCellMC") || isBusy());
}

TEST_F(TradeTest, APartIsOfferedAtItsTotalPrice)
{
    openMarket(3);
    expectRefused("sellBtn", "请拖入要出售的零件");
    tap("Trade_PartsCellMC[0]");
    expectRefused("sellBtn", "请输入不为0的单价");
    fill("amountTxt", "5");
    // The price per part is capped at 2147483647, the largest signed 32-bit number. Five of them
    // make 10737418235, so the total itself must not be kept in 32 bits.
    fill("singlePriceTxt", "99999999999");
    EXPECT_EQ(text("totalTxt"), "10737418235");
    expectFinished("Trade-SellParts");

    fill("singlePriceTxt", "30");
    tap("sellBtn");
    // The call carries the price of the whole lot, 5 times 30, and not the price per part. Then
    // the bag and the shard prices are read again.
    EXPECT_THAT(commands(), ElementsAre(call("propService.addExchange", Commander, 1000, 5, 150),
                                        call("propService.getUserItem", Commander),
                                        call("propService.getChipExchange", Commander)));
    EXPECT_EQ(text("Trade_PartsCellMC[0]"), "115");
    EXPECT_EQ(text("nameTxt"), "");
}

TEST_F(TradeTest, ABoughtCellIsOpenOnReturning)
{
    openMarket(3);
    // Pages on until at least ten locked cells are in view, giving up after five pages. The wait
    // lets the page turn end before the cells are counted.
    for (int page = 0; page < 5 && count("disabledMC") < 10; ++page) {
        tap("nextBtn");
        wait(1500);
    }
    const int locked = count("disabledMC");
    tap("Trade_PartsCellMC[14]");
    expectFinished("BuyPartsCell");
    // The price is read from the dialog before the purchase closes it.
    const double expected = cores() - number("needTxt");
    tap("doBtn");
    EXPECT_EQ(confirm(), "增加仓库成功");
    EXPECT_EQ(cores(), expected);
    // The count is taken on the same page as before, so this also shows that the bag comes back on
    // that page.
    EXPECT_EQ(count("disabledMC"), locked - 1);
}

} // namespace
} // namespace quarn::test
