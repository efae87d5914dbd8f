/*
 * Plays the battle screens as a player would and checks the remote calls they send. A test opens a
 * screen through openMission, openSortie or a notification, fills in the form and taps a button.
 * It then reads commands(), which hands over what was sent since the last reading, and confirm(),
 * which answers the open message and returns its words. The order of these readings matters:
 * refusalOf expects an empty list, so earlier commands must have been read before it is called.
 */
#include "game/lang/LocaleManager.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Nebula.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/NebulaSortie.h"
#include "play/FleetTest.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleTest : public FleetTest {
protected:
    // The values are row indexes in battleTypeCbo, so they must follow the order of that list,
    // gaps included.
    enum Entry { Probe, Attack, Missiles, Colonise, Station, Transport, Sweep = 9, JointAttack = 11 };

    void aim(std::string_view x, std::string_view y, std::string_view z)
    {
        for (const auto& [field, typed] : {std::pair{"endXTxt", x}, {"endYTxt", y}, {"endZTxt", z}}) {
            // An empty coordinate is reached by typing 1 and deleting it, so the field ends up
            // empty through a key press.
            fill(field, typed.empty() ? "1" : typed);
            if (typed.empty())
                key(Key::Backspace);
        }
    }

    std::string target() const { return concat(text("endXTxt"), ":", text("endYTxt"), ":", text("endZTxt")); }

    // Taps a button whose action must be refused on the spot, with nothing sent and no wait left
    // running, and returns the text of the message.
    std::string refusalOf(std::string_view button)
    {
        tap(button);
        EXPECT_THAT(commands(), IsEmpty());
        EXPECT_FALSE(isBusy());
        return confirm();
    }

    void openSortie(std::string type, const Location& place)
    {
        const auto nebula = make<Nebula>(0, "十二个字的星云或海盗据点");
        nebula->setLocation(place);
        send("doNebulaBattle", NebulaSortie{nebula, std::move(type)});
    }
};

TEST_F(BattleTest, SendsEveryOptionAndIsThenReadyForTheNextFleet)
{
    openMission(1, "transportBtn");
    EXPECT_EQ(target(), "1:100:1");
    EXPECT_EQ(text("speedTxt"), "0.0");
    EXPECT_EQ(DisplayObjectMap::getDisplayObject("Battle.fleetMaxBtn"), &find("fleetMaxBtn"));
    enter("amountInput", "250");
    choose("speedPercentCbo", 3);
    tap("cbk");
    EXPECT_EQ(text("speedPercentCbo/content"), "70%");
    // 29400 at 70% means 42000 at full speed. The load below is 250 ships with a capacity of 4
    // each.
    EXPECT_EQ(text("speedTxt"), "29400.0");
    EXPECT_EQ(text("loadAmountTxt"), "1000");
    expectFinished("Battle");

    tap("loadAmountBtn");
    enter("metalInput", "600");
    // The room shown is the hold less the other goods: 1000 - 600 leaves 400 for crystal, and 1000
    // - 300 leaves 700 for metal. The 999 typed next is cut to the remaining 100, as the expected
    // call shows.
    EXPECT_EQ(text("loadAmountMC/crystalTxt"), "400");
    enter("crystalInput", "300");
    EXPECT_EQ(text("loadAmountMC/metalTxt"), "700");
    enter("hhInput", "999");
    expectFinished("BattleCargo");

    const RemoteCall sending = newFleet({.army = "1,1,250",
                                         .letter = "y",
                                         .to = Location(1, 100, 1),
                                         .speed = 0.7,
                                         .metal = 600,
                                         .crystal = 300,
                                         .hh = 100,
                                         .cutsTime = true});
    gateway.answer("xNewfleet", "舰队太多");
    tap("battleBtn");
    EXPECT_EQ(confirm(), "舰队太多");
    gateway.forget("xNewfleet");
    tap("battleBtn");
    EXPECT_THAT(commands(), ElementsAre(sending, sending)) << "a refusal keeps the mission as it was";
    EXPECT_EQ(confirm(), "出征成功！");

    EXPECT_EQ(text("metalInput"), "0");
    tap("loadAmountMC/doBtn");
    EXPECT_EQ(text("amountTxt"), "1810");
    tap("fleetMaxBtn");
    EXPECT_EQ(text("amountInput"), "1810");
    enter("amountInput", "0");
    tap("battleBtn");
    // The maximum button filled the other rows too, and the row set back to 0 is left out of the
    // army. Speed, cargo and cutsTime are left to the defaults of newFleet, since the successful
    // mission before reset the options.
    EXPECT_THAT(commands(), ElementsAre(newFleet({"1,3,600|1,4,203|1,8,300|1,9,120|1,10,80|1,11,50|1,12,20|1,13,3", "y",
                                                  Location(1, 100, 1)})));
}

TEST_F(BattleTest, RefusesWhatCannotBeSent)
{
    openMission(6, "attackBtn");
    EXPECT_EQ(refusalOf("battleBtn"), LocaleManager::getString("NoneError.NOFLEET"));
    enter("amountInput", "1");
    // 4294967297 is 2^32 + 1 and would wrap to an acceptable 1 in 32 bits. Zero is refused for x,
    // while z may be 0, as the mission to 5:10:0 below shows.
    for (const auto& [x, y, z] :
         {std::tuple{"0", "10", "3"}, {"5", "", "3"}, {"5", "10", ""}, {"5", "10", "4294967297"}}) {
        aim(x, y, z);
        EXPECT_EQ(refusalOf("battleBtn"), "请输入正确的坐标！") << target();
    }
    aim("1", "100", "5");
    EXPECT_EQ(refusalOf("battleBtn"), "不能攻击自己的星球！");

    aim("5", "10", "0");
    tap("cbk");
    ProxyUtils::getPlayer()->setMoneyPoint(200);
    tap("battleBtn");
    EXPECT_THAT(commands(),
                ElementsAre(newFleet({.army = "1,1,1", .letter = "g", .to = Location(5, 10, 0), .cutsTime = true})));
    confirm();
    // 200 points were enough for the cut in time and 199 are not. The shortage is noticed before
    // anything is sent.
    ProxyUtils::getPlayer()->setMoneyPoint(199);
    EXPECT_EQ(refusalOf("battleBtn"), LocaleManager::getString("View.MONEYERROR"));
    EXPECT_TRUE(has("Recharge_MC"));
}

TEST_F(BattleTest, AnotherKindKeepsOnlyTheTarget)
{
    openMission(6, "attackBtn");
    tap("fleetMaxBtn");
    tap("cbk");
    tap("loadAmountBtn");
    enter("metalInput", "500");

    choose("battleTypeCbo", Missiles);
    // Speed and load each read "--" for missiles, and the flight time of one minute follows
    // directly in the joined text.
    EXPECT_EQ(text("speedTxt") + text("loadAmountTxt") + text("timeTxt"), "----00:01:00");
    EXPECT_FALSE(has("speedPercentCbo"));
    // The change of kind dropped the chosen army, so units must be picked again before sending.
    tap("fleetMaxBtn");
    enter("metalInput", "500");
    tap("battleBtn");
    EXPECT_THAT(commands(), ElementsAre(newFleet({"0,6,32", "d", Location(1, 100, 6)}))) << "missiles carry no cargo";
    confirm();
    tap("loadAmountMC/doBtn");
    EXPECT_TRUE(has("noUnitsHint"));

    choose("battleTypeCbo", Probe);
    EXPECT_FALSE(has("loadAmountBtn"));

    // The sweep opens a screen of its own on the same target. Once it is closed, the list shows
    // the kind chosen before it, not the sweep.
    choose("battleTypeCbo", Sweep);
    EXPECT_TRUE(has("Sense_MC"));
    EXPECT_EQ(target(), "1:100:6");
    tap("closeBtn");
    EXPECT_EQ(text("battleTypeCbo/content"), "探测");

    choose("battleTypeCbo", JointAttack);
    EXPECT_FALSE(isEnabled("battleTypeCbo"));
    openMission(6, "attackBtn");
    EXPECT_TRUE(isEnabled("battleTypeCbo"));
}

TEST_F(BattleTest, StationingAlwaysShowsWhereTheShipsGo)
{
    openMission(1, "dispatchBtn");
    EXPECT_FALSE(has("endXTxt"));
    EXPECT_EQ(text("endLocCbo/content"), "");
    // The target was not picked from the list, so it is shown beside it, until choosing a planet
    // clears this text.
    EXPECT_EQ(text("otherTargetTxt"), "[1:100:1]");

    tap("endLocCbo");
    EXPECT_FALSE(isEnabled("btn1"));
    expectFinished("BattlePlanets");
    tap("btn0");
    EXPECT_EQ(text("otherTargetTxt"), "");
    enter("amountInput", "5");
    tap("battleBtn");
    EXPECT_THAT(commands(), ElementsAre(newFleet({"1,1,5", "p", Location(1, 100, 5)})));
    EXPECT_EQ(text("endLocCbo/content"), "前哨[1:100:5]");
}

TEST_F(BattleTest, TheBossIsTenMinutesAwayAndNeverAtNoPlace)
{
    for (const char* boss : {"", "1:100:6"}) {
        // The alteration stays in force after this pass of the loop, so boss is captured by value.
        // With an empty boss and no target yet, the two must not count as the same place, or the
        // time would read ten minutes.
        gateway.alter("getRefresh", [boss](Value refresh) { return refresh.set("boss", boss); });
        ProxyUtils::getRefresh();
        send("doBattle", {}, "g");
        EXPECT_EQ(text("timeTxt"), "00:00:00");
    }
    aim("1", "100", "6");
    EXPECT_EQ(text("timeTxt"), "00:10:00");

    const std::string clock = text("timesTxt");
    // A little more than a second, so that a clock counting in seconds must have moved on.
    wait(1100);
    EXPECT_NE(text("timesTxt"), clock);
}

TEST_F(BattleTest, ASweepShowsItsFindingsUntilTheScreenCloses)
{
    openMission(6, "senseBtn");
    EXPECT_EQ(text("hhTxt"), "30000");
    aim("5", "10", "");
    EXPECT_EQ(refusalOf("senseBtn"), "请输入正确的坐标！");

    aim("5", "10", "0");
    gateway.answer("getStarExplorer", json(R"({"name": "十二个字的指挥官的名字啊", "rate": "85%", "cout": 1,
        "0": {"type": "g", "startPlace": "99:999:8", "endPlace": "5:10:0", "time": 3724.6, "status": "攻击"}})"));
    tap("senseBtn");
    EXPECT_THAT(commands(), ElementsAre(call("starMapService.getStarExplorer", Commander, "1:100:4", "5:10:0")));
    wait(3000);
    // The time of 3724.6 is shown as 3725 and has not run down during the three seconds of
    // waiting.
    EXPECT_EQ(text("Sense_CellMC"), "99:999:8\n5:10:0\n攻击\n3725");
    EXPECT_EQ(text("percentTxt"), "85%");
    expectFinished("Sense");

    gateway.answer("getStarExplorer", "核能不足");
    tap("senseBtn");
    EXPECT_EQ(confirm(), "核能不足");
    EXPECT_EQ(text("locTxt"), "5:10:0");

    openMission(2, "senseBtn");
    EXPECT_EQ(text("locTxt"), "--");
    EXPECT_FALSE(has("Sense_CellMC"));
}

TEST_F(BattleTest, ANebulaAttackKeepsItsPositionAndFormationForTheNext)
{
    gateway.answer("positionFleet", true);
    openSortie("x", Location(0, 1, 9));
    EXPECT_EQ(refusalOf("battleBtn"), LocaleManager::getString("NoneError.NOFLEET"));
    // Position and formation are chosen once, before the loop. Both calls must still end in 2 and
    // 4, although the amount goes back to 0 after the first.
    choose("posCbo", 4);
    choose("duixingCbo", 2);
    for (const char* amount : {"100", "7"}) {
        enter("amountInput", amount);
        expectFinished("NebulaBattleAttack");
        tap("battleBtn");
        EXPECT_THAT(commands(), ElementsAre(call("positionService.positionFleet", Commander, concat("1,1,", amount),
                                                 "x", "母星", 1, 100, 4, 0, 1, 9, 2, 4)));
        EXPECT_EQ(confirm(), "出征成功！");
        EXPECT_EQ(text("amountInput"), "0");
    }

    send("doNebulaBattle", NebulaSortie{{}, "x"});
    // Ships are chosen first, so that the refusal is about the missing nebula and not about an
    // empty fleet.
    tap("fleetMaxBtn");
    EXPECT_EQ(refusalOf("battleBtn"), LocaleManager::getString("LocationError.MESSAGE"));

    gateway.answer("xNewfleet", true);
    openSortie("nebulaMine", Location(0, 3, 9));
    tap("fleetMaxBtn");
    expectFinished("NebulaBattleMine");
    tap("battleBtn");
    EXPECT_THAT(commands(), ElementsAre(newFleet({"1,2,62", "c", Location(0, 3, 9)})));
}

TEST_F(BattleTest, ARaidIsPricedByItsRepeatsAndAsksForTheCountsAgain)
{
    const RemoteCall counts = call("positionService.getAttackCount", Commander, "0:0:1");
    openSortie("g", Location(0, 0, 1));
    EXPECT_THAT(commands(), ElementsAre(counts));
    // A raid costs 10 after the first one, and the price never falls below 0, so 4 raids give 30.
    // The long number is capped at 2147483647, and 2147483646 * 10 = 21474836460 no longer fits in
    // 32 bits. The 4 comes last because the mission sent below must carry it.
    for (const auto& [typed, price] : {std::pair{"99999999999", "21474836460"}, {"0", "0"}, {"4", "30"}}) {
        enter("sdTxt", typed);
        EXPECT_EQ(text("moneyTxt"), price);
    }
    tap("ckb");
    enter("amountInput", "100");
    EXPECT_EQ(text("timeTxt"), "00:10:00");
    expectFinished("NebulaBattleRaid");

    tap("guizeBtn");
    expectFinished("NebulaBattleRules");
    tap("guize/closeBtn");
    EXPECT_FALSE(has("guize"));

    tap("battleBtn");
    EXPECT_THAT(
        commands(),
        ElementsAre(
            newFleet({.army = "1,1,100", .letter = "g", .to = Location(0, 0, 1), .buysMedal = true, .raids = 4}),
            counts));
    EXPECT_EQ(confirm(), "出征成功！");
    EXPECT_EQ(text("num1Txt"), "4/20");
    EXPECT_EQ(text("moneyTxt"), "0");
}

} // namespace
} // namespace quarn::test
