/*
 * Plays the workshop's four tabs: refitting a unit, strengthening one of its stats, and composing
 * or downgrading parts. Tests open it by taps from the fighter's detail screen or by sending a
 * notification with a unit. Most actions send one call and then read the detail and the bag again,
 * which is why detailLoad and bagLoad end many of the expected lists. Composing and downgrading
 * also run a progress bar, and result() waits for it before it reads and closes the popup.
 */
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "play/GameTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Workshop : GameTest {
    // The values are the numbers in the tab buttons' names, as choose() builds "tab2" from
    // Compose, so their order must not change.
    enum Tab { Refit, Strengthen, Compose, Downgrade };

    struct Held {
        int part;
        int amount;
        bool isOpen = true;
    };

    Workshop() { enterGame(); }

    // Looks the fighter up on each call, so no test holds on to an object that a reload may have
    // replaced.
    static Fleet& fighter() { return *Model::fleetProxy()->getFleetByID(1); }

    /// Opens the fighter's workshop by taps.
    void open(Tab tab)
    {
        // Uses the current name, because a refit can rename the ship.
        openFacility(2, fighter().getName());
        tap("updateBtn");
        choose(tab);
    }

    void choose(Tab tab)
    {
        tap(concat("UpgradeArmy_MC/tab", static_cast<int>(tab)));
        commands();
    }

    // Sets the bag for the next reading, so it has to be called before the workshop opens. The ids
    // count up from 101 in the order of the list, and the same part may fill several cells.
    void bagHolds(const std::vector<Held>& cells)
    {
        Value rows = Value::list();
        for (const Held& cell : cells) {
            rows.push(Value::record({{"bag_id", 101 + rows.size()},
                                     {"item_id", cell.part},
                                     {"item_num", cell.amount},
                                     {"item_flag", int{cell.isOpen}}}));
        }
        gateway.answer("getUserItem", rows);
    }

    void pick(int cell) { tap(concat("UpgradeArmy_PartsCellMC[", cell, ']')); }

    /// Waits for the bar, closes the result popup and returns what it said.
    std::string result()
    {
        // The bar takes about four seconds, so a little more is waited. A finished composition has
        // its own popup; in other cases the text is read from the plain message.
        wait(4100);
        std::string said =
            text(has("UpgradeArmy_CompositeResultMC") ? "UpgradeArmy_CompositeResultMC/descTxt" : "descTxt");
        tap("=确定");
        return said;
    }

    // The amount the model holds, to compare the screen against.
    static int held(int part) { return ProxyUtils::getPlayer()->getPartsByID(part)->getAmount(); }

    /// The unit's detail screen, beneath the workshop, asks again after each full reload.
    const RemoteCall detailLoad = call("fleetService.getList", "1:100:4", Commander, "fleet", 1);
    // Initialised before the constructor enters the game, as is detailLoad, so neither can use a
    // value read from the running game.
    const RemoteCall bagLoad = call("propService.getUserItem", Commander);
};

TEST_F(Workshop, AFighterIsRefittedFromLevelZeroIntoANationsBranch)
{
    const std::string firstName = fighter().getName();
    open(Refit);
    // Parts are shown as needed/held. At level 0 there are two kinds of parts and no nation to
    // choose.
    EXPECT_EQ(text("p0/needTxt"), concat("7/", held(1000)));
    EXPECT_FALSE(has("nation2") || has("p2"));
    expectFinished("UpgradeArmy-refit");
    for (int level = 1; level <= 15; ++level) {
        // The attack promised for the next level is read before the refit and must be the actual
        // one after it.
        const std::string promised = text("nextAttackTxt");
        tap("upgradeBtn");
        ASSERT_EQ(confirm(), "改造成功！");
        EXPECT_THAT(commands(),
                    ElementsAre(call("propService.updateFleet", Commander, 1, "fleet", 0), detailLoad, bagLoad));
        EXPECT_EQ(text("attackTxt"), promised);
    }

    // After fifteen refits the common road ends. The button is disabled and no parts are listed
    // until a nation is picked.
    EXPECT_FALSE(isEnabled("upgradeBtn") || has("p0"));
    // Picking the second nation must release the first, so only one background is on frame 2.
    tap("nation1");
    tap("nation2");
    EXPECT_EQ(tree("nation1/bg")["frame"], 1);
    EXPECT_EQ(tree("nation2/bg")["frame"], 2);
    EXPECT_EQ(text("shieldAddTxt"), "0");
    EXPECT_THAT(text("attackAddTxt") + text("hpAddTxt"), HasSubstr("+"));
    expectFinished("UpgradeArmy-branch");
    // Read now, since this row is gone after the refit. The name must then appear on the detail
    // screen and in the console.
    const std::string newName = text("nation2/nameTxt");
    tap("upgradeBtn");
    confirm();
    // The last argument is the chosen nation. It was 0 for all the refits before.
    EXPECT_THAT(commands(),
                ElementsAre(call("propService.updateFleet", Commander, 1, "fleet", 2), detailLoad, bagLoad));
    EXPECT_FALSE(has("nation2")) << "only its own nation's branch is offered now";
    // The one branch left moves up into the first place but shows the icon of nation 2.
    EXPECT_EQ(tree("nation1/nationIcon")["frame"], 2);

    EXPECT_NE(newName, firstName);
    key(Key::Back);
    EXPECT_TRUE(has("=" + newName));
    expectFinished("ArmyDetail-refitted");
    key(Key::Back);
    EXPECT_TRUE(has("console/=" + newName));
    EXPECT_NE(tree("f1")["frame"], 1);
}

TEST_F(Workshop, ARefitNeedsItsPartsInOneCellAndShowsARefusal)
{
    // Together the two cells hold 96 of the part, but cells are not added up. The first has 6
    // where 7 are needed, so the refit is refused before anything is sent.
    bagHolds({{1000, 6}, {1000, 90}, {1010, 8}});
    open(Refit);
    EXPECT_EQ(text("p0/needTxt"), "7/6");
    EXPECT_EQ(color("p0/needTxt"), 0xFF0000u);
    EXPECT_EQ(color("p1/needTxt"), 0x94D0D1u);
    tap("upgradeBtn");
    EXPECT_EQ(confirm(), "没有足够的零件！");
    EXPECT_THAT(commands(), IsEmpty());

    key(Key::Back);
    // Exactly 7 is enough, so this time the call goes out and the server's own refusal is shown.
    bagHolds({{1000, 7}, {1010, 8}});
    gateway.answer("updateFleet", "船坞正忙");
    tap("updateBtn");
    tap("upgradeBtn");
    EXPECT_EQ(confirm(), "船坞正忙");
    EXPECT_FALSE(isBusy());
}

TEST_F(Workshop, AUnitWithNoRecordToGoToShowsTheEndState)
{
    // This ship branches for nation 1 only, at level 11.
    Fleet* ship = Model::fleetProxy()->getFleetByID(3);
    // At level 10 with another nation there is no record for the next level, so the screen must
    // show its end state and hide all that belongs to a refit.
    ship->setLevel(10);
    ship->setNation(Nation::ZIYOULIANMENG());
    send("doUpgradeArmy", ship);
    EXPECT_TRUE(has("end"));
    EXPECT_FALSE(has("upgradeBtn") || has("nation1") || has("p0"));
    expectFinished("UpgradeArmy-end");

    choose(Strengthen);
    // Another unit arrives while the screen is open. It is shown on the tab already chosen, here
    // with nothing left to strengthen.
    send("doUpgradeArmy", Model::guardProxy()->getGuardByID(0));
    EXPECT_TRUE(has("qianghua/end"));
    EXPECT_EQ(text("ratioTxt"), "0%");
    EXPECT_FALSE(has("qianghuaBtn") || has("p0"));

    send("doClose");
    send("doUpgradeArmy");
    EXPECT_TRUE(isOnMainScreen()) << "a screen that closes itself while opening is not left open";
}

TEST_F(Workshop, TheChanceFallsByBandsOfTheChosenBonus)
{
    open(Strengthen);
    // The bonus so far, the chance without payment and the chance with it. Paying adds 20 points
    // up to a limit of 100, so 50 gives 70% and 90%, and 21 gives 90% and 100%. A band ends on the
    // round number: 20 is still 100%, 21 is not. At 99 paying does not help and both are 0%.
    const std::tuple<int, const char*, const char*> bands[]{
        {0, "100%", "100%"}, {20, "100%", "100%"}, {21, "90%", "100%"}, {50, "70%", "90%"},
        {90, "30%", "50%"},  {91, "20%", "40%"},   {99, "0%", "0%"}};
    for (const auto& [bonus, free, paid] : bands) {
        // Changes the model directly. The tap on the checkbox makes the screen work the chance out
        // again, and the second tap leaves it unticked for the next row.
        fighter().setAttackAdd(bonus);
        tap("ckb");
        EXPECT_EQ(text("ratioTxt"), paid) << bonus;
        tap("ckb");
        EXPECT_EQ(text("ratioTxt"), free) << bonus;
    }
}

TEST_F(Workshop, StrengtheningSendsTheStatAndThePaidOption)
{
    open(Strengthen);
    const std::string attackMaterial = text("p1/nameTxt");
    tap("btn2");
    tap("ckb");
    EXPECT_NE(text("p1/nameTxt"), attackMaterial);
    expectFinished("UpgradeArmy-strengthen");

    // The paid option costs 200 cores, so 199 brings up the recharge offer and 200 is just enough.
    ProxyUtils::getPlayer()->setMoneyPoint(199);
    tap("qianghuaBtn");
    EXPECT_THAT(message(), StartsWith("没有足够的星核"));
    tap("cancelBtn");
    ProxyUtils::getPlayer()->setMoneyPoint(200);
    tap("qianghuaBtn");
    EXPECT_EQ(confirm(), "强化成功！");
    EXPECT_THAT(commands(),
                ElementsAre(call("propService.strengthFleet", Commander, 1, "fleet", 1, true), detailLoad, bagLoad));
    // The two texts are joined: attack is unchanged at +0% and the chosen stat has gained 2%.
    EXPECT_EQ(text("attackAddTxt") + text("hpAddTxt"), "+0%+2%");

    gateway.answer("strengthFleet", "强化失败");
    tap("qianghuaBtn");
    EXPECT_EQ(confirm(), "强化失败");
    // The paid option is off again after the first run, so the second call carries false. The
    // detail and the bag are read again after a failure too.
    EXPECT_THAT(commands(),
                ElementsAre(call("propService.strengthFleet", Commander, 1, "fleet", 1, false), detailLoad, bagLoad));
}

TEST_F(Workshop, PartsGoUpTheirChainAndBackDown)
{
    open(Compose);
    const int plain = held(1000);
    const int standard = held(1001);
    pick(0);
    fill("numTxt", "5");
    tap("ckb");
    // Four texts joined: both part names, "*2" and "100%". Two parts make one of the next kind, so
    // 5 make 2 and one is left over.
    EXPECT_EQ(text("n0") + text("n1") + text("a1") + text("ratioTxt"), "简易装甲板标准装甲板*2100%");
    expectFinished("UpgradeArmy-compose");
    tap("doBtn");
    // The call goes out at once, with the 5 as typed. The bar only delays showing the result.
    EXPECT_THAT(commands(), ElementsAre(call("propService.updateItem", Commander, 1000, true, 5), bagLoad));
    EXPECT_FALSE(has("=确定")) << "not before the bar is full";
    wait(400);
    expectFinished("UpgradeArmy-composing");
    wait(4000);
    expectFinished("UpgradeArmy-composed");
    EXPECT_THAT(result(), HasSubstr("标准装甲板 2 个"));
    EXPECT_EQ(text("a1") + text("ratioTxt") + text("needTxt"), "----0");
    // Two results used up four parts and not the five that were typed.
    EXPECT_EQ(text("UpgradeArmy_PartsCellMC[0]"), toText(plain - 4));

    choose(Downgrade);
    expectFinished("UpgradeArmy-downgrade");
    // Finds the cell by the amount written on it, which has grown by the two parts just made.
    tap(concat("partsPanel/=", standard + 2));
    EXPECT_EQ(text("a1"), concat('*', standard + 2));
    fill("numTxt", "2");
    tap("ckb");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("propService.decomposeItem", Commander, 1001, true, 2), bagLoad));
    result();
    // Going down is one for one: the four parts used above less the two that came back leave the
    // stock two short.
    EXPECT_EQ(text("UpgradeArmy_PartsCellMC[0]"), toText(plain - 2));
    EXPECT_EQ(held(1001), standard);
}

TEST_F(Workshop, UselessPicksAreRefusedAndTheAmountNeverFallsBelowOneResult)
{
    bagHolds({{1004, 1}, {1004, 9}, {1000, 7}, {1001, 3}});
    open(Compose);
    // The reason must be given both on the pick and on the button afterwards, which shows that a
    // refused pick does not slip through.
    const auto refusedTwice = [&](int cell, const char* why) {
        pick(cell);
        EXPECT_EQ(confirm(), why);
        tap("doBtn");
        EXPECT_EQ(confirm(), why);
    };
    tap("doBtn");
    EXPECT_EQ(confirm(), "请选择要合成的零件");
    // The first cell holds a single part that is also of the highest kind. The amount is checked
    // first, so the shortage is what the player reads.
    refusedTwice(0, "零件数量不足，无法合成");
    refusedTwice(1, "零件已达最高级，无需合成");
    pick(2);
    // Of 7 parts only 6 can be used in pairs, so 6 is filled in and 3 results are promised. A
    // typed 1 is raised to 2, the least that makes one result.
    EXPECT_EQ(text("numTxt") + text("a1"), "6*3");
    fill("numTxt", "1");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("propService.updateItem", Commander, 1000, false, 2), bagLoad));
    result();

    choose(Downgrade);
    // Part 1000 starts the chain and has nothing below it. For part 1001 a typed 0 is raised to 1,
    // as one part is enough to go down.
    refusedTwice(2, "零件无需降级");
    pick(3);
    fill("numTxt", "0");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("propService.decomposeItem", Commander, 1001, false, 1), bagLoad));
}

TEST_F(Workshop, TheResultPopupAlwaysGetsItsCloseButton)
{
    open(Compose);
    pick(0);
    // The connection breaks, yet the popup must still get its close button, or the player could
    // not leave it.
    gateway.disconnect("updateItem", "断线了");
    tap("doBtn");
    EXPECT_EQ(result(), "断线了");

    pick(0);
    gateway.answer("updateItem", "第二次");
    // Now the refused composition is followed by a bag reading that fails as well. Once the first
    // message is closed, the popup holds the later text.
    gateway.answer("getUserItem", "背包读取失败");
    tap("doBtn");
    confirm();
    EXPECT_EQ(result(), "背包读取失败");

    pick(0);
    gateway.forget("getUserItem");
    gateway.silence("updateItem");
    tap("doBtn");
    // Neither the Back key nor a full bar may bring the button while the answer is still out. It
    // comes with the late answer.
    key(Key::Back);
    wait(5000);
    EXPECT_FALSE(has("=确定")) << "not before the answer";
    gateway.answerLate("第三次");
    EXPECT_EQ(result(), "第三次");
}

TEST_F(Workshop, ACellIsEmptiedAfterAQuestionAndALockedOneIsBought)
{
    open(Compose);
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "请选择要删除的零件");
    pick(1);
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "确定删除当前格子里的所有的零件？");
    EXPECT_EQ(confirm(), "删除零件成功！");
    // Cells are numbered from 0 on the screen and from 1 in the call, so the second cell is sent
    // as 2.
    EXPECT_THAT(commands(), ElementsAre(call("propService.delUserItem", Commander, 2), bagLoad));
    EXPECT_EQ(text("UpgradeArmy_PartsCellMC[1]"), "");

    // Pages on to the first page with a locked cell. The starting bag must have one, since nothing
    // else ends the loop.
    while (!has("disabledMC")) {
        tap("partsPanel/nextBtn");
        wait(400);
    }
    const int locked = count("disabledMC");
    tap("disabledMC");
    tap("doBtn");
    confirm();
    EXPECT_EQ(count("disabledMC"), locked - 1);
    // Buying a cell leaves no part selected, so the result amount is back to its dashes.
    EXPECT_EQ(text("a1"), "--");
}

} // namespace
} // namespace quarn::test
