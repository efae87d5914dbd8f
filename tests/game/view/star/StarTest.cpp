/*
 * Walks through the planet hub and the dialogs it opens: switching, giving up, renaming, moving,
 * shielding, disguising, buying and converting resources. The hub is opened before each test and
 * stays beneath the dialogs, so closing one returns to it with fresh figures. Tests read the
 * balance first, empty the recorded commands, press doBtn, and then compare the command, the
 * message and the new balance. The moon is the exception: it is bought from the galaxy map, so
 * that test leaves the hub first.
 */
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/model/core/Constants.h"
#include "play/SpendingTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class StarTest : public SpendingTest {
protected:
    static constexpr const char* Switcher = "StarDetail_ColonizeCboMC";

    void SetUp() override
    {
        enterGame();
        tap("starBtn");
    }

    // Looks up the current planet anew on each call, so after a switch it yields the new one. Copy
    // what you need before an action that removes the planet.
    static Star& star() { return *Model::starProxy()->getStar(); }
};

TEST_F(StarTest, TheHubShowsThePlanetAndSwitchesToAnother)
{
    expectFinished("StarDetailInfo");
    EXPECT_EQ(text("endLocCbo"), "母星[1:100:4]");
    EXPECT_EQ(text("sizeTxt"), concat(star().getUsedSize(), "/410"));
    EXPECT_THAT(text("metalProductionTxt"), EndsWith("/h"));
    EXPECT_EQ(number("hhCapaTxt"), Assets::HH()->getStoreAmountLimit());
    EXPECT_FALSE(isEnabled("giveupBtn"));

    tap("endLocCbo");
    expectFinished("StarDetailInfo-switcher");
    // Entry 0 is the planet already shown; picking it must not leave the screen waiting.
    tap(concat(Switcher, "/0"));
    EXPECT_FALSE(isBusy());
    tap(concat(Switcher, "/1"));
    EXPECT_EQ(text("starNameTxt"), "前哨");
    EXPECT_TRUE(isEnabled("giveupBtn"));
    EXPECT_FALSE(isBusy());
}

TEST_F(StarTest, AFailedSwitchSaysSoAndStaysOnThePlanet)
{
    // Switching planets goes through DoLogin. When it fails, the wait has to end and the selector
    // must still name the old planet.
    gateway.fault("DoLogin", "服务器维护中");
    choose("endLocCbo", Switcher, 1);
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(confirm(), "服务器维护中");
    EXPECT_EQ(text("endLocCbo"), "母星[1:100:4]");
}

TEST_F(StarTest, AColonyGivenUpLeavesABlankButton)
{
    choose("endLocCbo", Switcher, 1);
    // The location is copied while the colony is still the current planet, because the expected
    // command needs it after the colony is gone.
    const std::string colony = star().getLocation().format();
    tap("giveupBtn");
    expectFinished("DeleteStar");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("loginService.delCity", Commander, colony)));
    EXPECT_EQ(confirm(), "放弃殖民星成功");
    ASSERT_TRUE(isOnMainScreen());

    tap("starBtn");
    tap("endLocCbo");
    // The slot stays in the list with a blank label and is disabled.
    EXPECT_EQ(text(concat(Switcher, "/1")), " ");
    EXPECT_FALSE(isEnabled(concat(Switcher, "/1")));
}

TEST_F(StarTest, EachPaidActionChargesThePriceThatItShows)
{
    // A null option means the dialog has nothing to select first. The price is checked twice, as
    // the figure shown and as the amount deducted. The success text is matched by its start, since
    // the target of the move is not known beforehand. MoveStar has to stay last: the other
    // commands name the planet by Home, and a move changes its location.
    const struct {
        const char* name;
        const char* button;
        const char* option;
        double price;
        RemoteCall command;
        const char* success;
    } actions[] = {
        {"StarShell", "shellBtn", nullptr, 500, call("loginService.protectCity", Commander, Home), "星球保护成功"},
        {"CoverStar", "coverBtn", "rdo1", 500, call("loginService.fakeUser", Commander, 0), "隐藏实力成功"},
        {"ChangeStarSize", "sizeBtn", nullptr, 500, call("loginService.largeCity", Commander, Home),
         "星球面积成功扩大"},
        {"ChangeStarType", "changeTypeBtn", nullptr, 1000, call("loginService.changeCityType", Commander, Home),
         "星球类型更改成功"},
        {"MoveStar", "moveBtn", "rdo1", 1000, call("loginService.moveCity", Commander, Home, ""), "成功移动星球至[1:"},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        tap(action.button);
        if (action.option)
            tap(action.option);
        expectFinished(action.name);
        EXPECT_EQ(number("needTxt"), action.price);
        const double before = cores();
        // Clears whatever opening the dialog recorded, so that the action's command stands alone.
        commands();
        tap("doBtn");
        EXPECT_THAT(commands(), ElementsAre(action.command));
        EXPECT_THAT(confirm(), StartsWith(action.success));
        EXPECT_EQ(number("moneyTxt"), before - action.price);
        tap("cancelBtn");
    }
    EXPECT_THAT(text("sizeTxt"), EndsWith("/420"));
    EXPECT_THAT(text("endLocCbo"), testing::HasSubstr(star().getLocation().format()));
}

TEST_F(StarTest, ABalanceEqualToThePriceIsEnough)
{
    tap("sizeBtn");
    // 499 is one short, so the attempt leads to the recharge screen. The balance is raised to 500
    // while that screen covers the dialog, and closing it must reveal the updated colour.
    refreshWith("moneyPoint", 499);
    EXPECT_EQ(color("moneyTxt"), Red);
    expectRefused("doBtn", RechargeOffer);
    ASSERT_TRUE(has("Recharge_MC"));
    refreshWith("moneyPoint", 500);
    tap("closeBtn");
    EXPECT_EQ(color("moneyTxt"), Normal);
    tap("doBtn");
    EXPECT_EQ(confirm(), "星球面积成功扩大");
    EXPECT_EQ(text("airTxt"), "420");
}

TEST_F(StarTest, ARunningShieldCountsDownAndCannotBeBoughtAgain)
{
    gateway.answer("getCityProtectTime", "3");
    tap("shellBtn");
    // One second may already have passed when the text is read.
    EXPECT_THAT(text("timeTxt"), testing::AnyOf("00:00:03", "00:00:02"));
    EXPECT_FALSE(isEnabled("doBtn"));
    // 3200 ms outlasts the 3 seconds left, and the button must come back without reopening the
    // dialog.
    wait(3200);
    EXPECT_EQ(text("timeTxt"), "00:00:00");
    EXPECT_TRUE(isEnabled("doBtn"));
}

TEST_F(StarTest, ADisguiseIsOnlyReplacedAfterAQuestion)
{
    tap("coverBtn");
    tap("rdo1");
    tap("doBtn");
    confirm();
    // The first disguise cost 500 and was sent as 0. With it active, the dialog asks 600 and its
    // order carries 1.
    EXPECT_EQ(text("needTxt"), "600");
    EXPECT_TRUE(has("e1") && !has("e2"));
    commands();
    tap("doBtn");
    // Declining the question sends nothing; the same button asks again, and accepting then sends
    // the order.
    tap("Lib_Alert/cancelBtn");
    EXPECT_THAT(commands(), IsEmpty());
    tap("doBtn");
    EXPECT_THAT(confirm(), EndsWith("是否确定使用？"));
    EXPECT_THAT(commands(), ElementsAre(call("loginService.fakeUser", Commander, 1)));
}

TEST_F(StarTest, AMoveTakesOnlyCoordinatesThatFit)
{
    tap("moveBtn");
    fill("xTxt", "3");
    fill("yTxt", "121");
    // zTxt is still empty here, so two valid coordinates are not enough.
    expectRefused("doBtn", "请输入正确的坐标");
    // 0 lies below the range. 4294967301 is 2^32 + 5 and would wrap to 5 in 32 bits, the very
    // position accepted below, so it has to be refused before any narrowing.
    for (const char* position : {"0", "4294967301"}) {
        fill("zTxt", position);
        expectRefused("doBtn", "请输入正确的坐标");
    }
    fill("zTxt", "5");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("loginService.moveCity", Commander, Home, "3:121:5")));
    EXPECT_EQ(confirm(), "成功移动星球至[3:121:5]");
    EXPECT_EQ(text("xTxt"), "");
}

TEST_F(StarTest, ANewNameShowsInTheDialogTheHubAndTheHeader)
{
    tap("changeNameBtn");
    expectRefused("doBtn", "请输入星球名称");
    fill("ChangeStarName_MC/txt/txt", "曙光星");
    expectFinished("ChangeStarName");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("loginService.rename", Commander, Home, "曙光星")));
    EXPECT_EQ(confirm(), "星球改名成功");
    EXPECT_EQ(text("nameTxt"), "曙光星");
    // The views are checked from the top down: the dialog, the hub beneath it once it closes, then
    // the main header.
    tap("cancelBtn");
    EXPECT_EQ(text("endLocCbo"), "曙光星[1:100:4]");
    tap("closeBtn");
    EXPECT_EQ(text("info/nameTxt"), "曙光星");
}

TEST_F(StarTest, AMoonIsMadeFromTheGalaxyMap)
{
    tap("closeBtn");
    openMenu("星系图");
    // Cells count from 0, so cell 4 is position 5, as in the command's 1:100:5.
    tap("Map_CellMC[4]");
    tap("moonBtn");
    expectFinished("BuyMoon");
    EXPECT_THAT(text("BuyMoon_MC"), testing::HasSubstr("1000星核"));
    const double before = cores();
    commands();
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("loginService.getMoon", Commander, "1:100:5")));
    EXPECT_EQ(confirm(), "制造月球成功！");
    EXPECT_EQ(cores(), before - 1000);
    tap("cancelBtn");
    EXPECT_EQ(text("moonTxt"), "有");
}

TEST_F(StarTest, BoughtResourcesKeepTheirPriceWhileTheOrderStands)
{
    tap("buyBtn");
    // The recharge is made from inside the dialog, whose own balance must show it on return.
    tap("chargeBtn");
    tap("Recharge_CellMC[0]");
    confirm();
    EXPECT_EQ(text("moneyTxt"), "505000");
    EXPECT_EQ(text("needTxt"), "0");
    expectRefused("doBtn", "请输入要购买的资源数量");
    // 3000000000000 units cost 30000000000, or 100 units per core; both numbers exceed 32 bits.
    fill("hh", "3000000000000");
    EXPECT_EQ(text("needTxt"), "30000000000");
    EXPECT_EQ(color("moneyTxt"), Red);
    fill("hh", "100");
    // 100 hh cost 1 core at that rate, so the 101 metal account for the other 2 of the 3 charged.
    // The quota drops by the full 201 units.
    fill("metal", "101");
    expectFinished("BuyAssets");
    const double before = cores();
    const double quota = number("totalTxt");
    tap("doBtn");
    // The amounts are ordered metal, crystal, hh, with 0 for the one left empty. The second call
    // fetches the figures again after the purchase.
    EXPECT_THAT(commands(), ElementsAre(call("loginService.buyCityResource", Commander, Home, "101|0|100"),
                                        call("propService.getUserRes", Commander)));
    EXPECT_EQ(confirm(), "购买资源成功");
    EXPECT_EQ(number("moneyTxt"), before - 3);
    EXPECT_EQ(number("totalTxt"), quota - 201);
    EXPECT_EQ(text("needTxt"), "3");

    // Closing everything keeps the order, so its price of 3 is there on reopening. cancelBtn
    // discards it, and the next opening starts at 0.
    send(Constants::DO_CLOSE);
    send(Constants::DO_BUYASSETS);
    EXPECT_EQ(text("needTxt"), "3");
    tap("cancelBtn");
    send(Constants::DO_BUYASSETS);
    EXPECT_EQ(text("needTxt"), "0");
    EXPECT_EQ(text("buyTotalTxt"), "0");
}

TEST_F(StarTest, AConversionSendsTheNetChanges)
{
    refreshWith("Metal", 1000);
    refreshWith("Crystal", 500);
    refreshWith("HH", 200);
    refreshWith("moneyPoint", 200);
    tap("changeBtn");
    EXPECT_EQ(color("moneyTxt"), Red);
    fill("metalInput", "300");
    // 300 metal without a chosen target is not yet a conversion.
    expectRefused("doBtn", "请输入要转换的资源数量");

    // Option 0 means crystal for metal, and metal for hh. So metal becomes 1000 - 300 + 50 = 750,
    // crystal 500 + 300 = 800 and hh 200 - 50 = 150. The command sends these differences, not the
    // single transfers.
    choose("metalCbo", "StarDetail_AssetsCboMC", 0);
    choose("hhCbo", "StarDetail_AssetsCboMC", 0);
    fill("hhInput", "50");
    expectFinished("ChangeAssets");
    EXPECT_EQ(concat(text("metalAmountTxt"), ' ', text("crystalAmountTxt"), ' ', text("hhAmountTxt")), "750 800 150");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("loginService.balanceCityResource", Commander, Home, "-250|300|-50")));
    EXPECT_EQ(confirm(), "资源转换成功");

    // The stock falls below the 300 still entered, so the entry is cut to 120.
    refreshWith("Metal", 120);
    EXPECT_EQ(text("metalInput"), "120");
}

} // namespace
} // namespace quarn::test
