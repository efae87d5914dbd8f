// Every kind of mission from its dispatch screen to its report, against the sandbox.

#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/core/Player.h"
#include "play/FleetTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds the table of missions and the helpers that play a row of it. A row describes one mission
// as data, and the test below walks each of them through the same course.
class MissionsTest : public FleetTest {
public:
    // The values are the numbers of the report screen's tabs, since openReports taps "tab" plus
    // the value. Their order must follow the tabs.
    enum Reports { Battles, Probes, Others, Nebulae };
    using Step = std::function<void(MissionsTest&)>;

    struct Mission {
        /// As the fleet events name it.
        std::string kind;
        /// Leads to the dispatch screen.
        Step open;
        // The exact call that the client has to make. It is also the source of the amount to type
        // and of the unit whose stock is counted, so a row states its units once.
        RemoteCall sending;
        // A joining fleet carries a group number that is known only at run time, so sendOff checks
        // it apart from the rest.
        bool isJoining = false;
        bool canBeRecalled = true;
        /// The state in which it stays at its target, and whether it can be recalled from there.
        std::string stay;
        bool canLeave = false;
        /// The metal that it flies home with, and how many of its units never come home, where that is certain.
        std::optional<int> haul;
        // Zero means that all units come home. Without a value the losses are open, and the test
        // only asks that fewer are lost than were sent.
        std::optional<int> spent = 0;
        Reports list = Others;
        std::string title;
        /// Somewhere in the opened report.
        std::string says;
        /// Checks the rest, beginning at the opened report.
        Step effect;
    };

    static std::vector<Mission> missions();

protected:
    // Builds the opening step for a numbered slot of the map. The button is kept as a bare
    // pointer, so it should be a string literal.
    static Step slot(int number, const char* button)
    {
        return [=](MissionsTest& t) { t.openMission(number, button); };
    }

    static Step friendsFleet(const char* kind)
    {
        // The joint missions start from a friend's fleet: the third list of events shows it, and
        // its entry is picked by the kind it displays.
        return [=](MissionsTest& t) {
            t.openEvents(2);
            t.tap(concat("Event_CellMC/=", kind));
            t.tap("uniteAttackBtn");
        };
    }

    void openNebulaMap(int page)
    {
        send("doClose");
        openMenu("星云");
        // Pages count from 1: page 1 needs no tap, and page 4 needs three.
        while (--page > 0)
            tap("xInput/inBtn");
    }

    void openEvents(int list = 0)
    {
        // The event button is on the main screen, so whatever is open is closed first.
        send("doClose");
        tap("eventBtn");
        tap(concat("tab", list));
    }

    /// The kind, type and amount of the one entry that the call sends.
    static Value::Items unitsOf(const RemoteCall& sending)
    {
        // The second argument holds the units as text: "1,1,2000" gives kind 1, type 1 and amount
        // 2000. Only a single entry is supported.
        const std::vector<std::string> fields = split(sending.args[1].text(), ",");
        return {fields.begin(), fields.end()};
    }

    static double stockOf(const RemoteCall& sending)
    {
        // The first number decides where to look, among the ships or among the defences. The
        // amount comes from the client's model, so it is only as fresh as the last load.
        const Value::Items units = unitsOf(sending);
        return units[0].integer() == Fleet::TYPEID ? Model::fleetProxy()->getFleetByID(units[1].integer())->getAmount()
                                                   : Model::guardProxy()->getGuardByID(units[1].integer())->getAmount();
    }

    /// Sends the units of the first row, expects exactly the mission's call, and opens the fleet events.
    void sendOff(const Mission& mission)
    {
        // Positions in the argument list of an ordinary dispatch. They have to change along with
        // the order of the arguments in newFleet.
        constexpr std::size_t Crystal = 15;
        constexpr std::size_t GroupID = 18;
        mission.open(*this);
        enter("amountInput", unitsOf(mission.sending)[2].text());
        // The nebula contest's call has just 12 arguments, so the size is checked before the
        // crystal is looked up.
        if (const Value::Items& args = mission.sending.args; args.size() > Crystal && args[Crystal].integer() > 0) {
            tap("loadAmountBtn");
            enter("crystalInput", args[Crystal].text());
            tap("loadAmountMC/doBtn");
        }
        // Discards the commands noted so far, so that the first one after the tap is the dispatch.
        commands();
        tap("battleBtn");
        RemoteCall sent = commands().at(0);
        if (mission.isJoining) {
            // The group number must be a real one. It is then replaced by -1, the value in the
            // expected call, so that all the other arguments can be compared exactly.
            EXPECT_GT(std::exchange(sent.args.at(GroupID), -1).integer(), 0);
        }
        EXPECT_EQ(sent, mission.sending);
        EXPECT_EQ(confirm(), "出征成功！");
        openEvents();
        EXPECT_EQ(text("typeTxt") + text("stateTxt"), mission.kind + "前往中");
    }

    void recall()
    {
        // Needs the fleet's detail screen to be open, as the button is there. The state is read
        // from the list afterwards.
        tap("callbackBtn");
        EXPECT_EQ(confirm(), "召回成功！");
        EXPECT_EQ(text("stateTxt"), "已召回");
    }

    /// Watches the open list, which reloads by itself, until the fleet is in another state or gone.
    void awaitChange()
    {
        const std::string state = text("stateTxt");
        const std::string timeLeft = text("Event_CellMC/timeTxt");
        wait(2200);
        // Two seconds on, the remaining time must be smaller. It is compared as text, which works
        // while the number of digits stays the same.
        EXPECT_LT(text("Event_CellMC/timeTxt"), timeLeft);
        // Looks once a second for up to an hour. The entry's presence is tested before its state
        // is read, since it may vanish. Running out of time is not reported here but shows in the
        // caller's next check.
        for (int second = 0; second < 3600 && has("Event_CellMC") && text("stateTxt") == state; ++second)
            wait(1000);
    }

    void awaitReturn()
    {
        // The comma makes the list open anew before each look. Sixty looks, 30 seconds apart,
        // allow half an hour for the way home.
        for (int look = 0; openEvents(), look < 60 && has("Event_CellMC"); ++look)
            wait(30'000);
        EXPECT_TRUE(has("emptyTxt"));
        send("doClose");
        // Loads the state again, so that stockOf counts the units that have come home.
        tap("refreshBtn");
    }

    void openReports(Reports list)
    {
        send("doClose");
        tap("reportBtn");
        tap(concat("tab", int{list}));
    }
};

std::vector<MissionsTest::Mission> MissionsTest::missions()
{
    // The slots lie in the same system as the player's own star, which is 1:100:4.
    const auto inSlot = [](int number) { return Location(1, 100, number); };
    return {
        {.kind = "探测",
         .open = slot(2, "detectBtn"),
         .sending = newFleet({"1,5,5", "t", inSlot(2)}),
         .list = Probes,
         .title = "探测报告",
         .says = "[1:100:2][赤焰]"},
        {.kind = "攻击",
         .open = slot(2, "attackBtn"),
         .sending = newFleet({"1,1,2000", "g", inSlot(2)}),
         .spent = std::nullopt,
         .list = Battles,
         .title = "攻击胜利",
         .says = "赤焰",
         .effect =
             [](MissionsTest& t) {
                 EXPECT_NE(t.text("metalTxt"), "0");
                 t.tap("a0");
                 EXPECT_EQ(t.text("a0/amountTxt"), "2000");
             }},
        {.kind = "导弹袭击",
         .open = slot(6, "assaultBtn"),
         .sending = newFleet({"0,6,2", "d", inSlot(6)}),
         .canBeRecalled = false,
         .spent = 2,
         .title = "导弹袭击",
         .says = "2 枚导弹射向 1:100:6，0 枚被拦截，摧毁了 1 座防御设施。"},
        {.kind = "殖民",
         .open = slot(3, "colonyBtn"),
         .sending = newFleet({"1,6,1", "z", inSlot(3)}),
         .spent = 1,
         .title = "殖民成功",
         .says = "1:100:3",
         .effect =
             [](MissionsTest& t) {
                 // The slot is opened on the map again, and its owner must now be the player.
                 t.openSlot(3);
                 EXPECT_EQ(t.text("playerTxt"), Commander);
             }},
        {.kind = "派遣",
         .open = slot(5, "dispatchBtn"),
         .sending = newFleet({"1,1,7", "p", inSlot(5)}),
         .spent = 7,
         .title = "派遣完成",
         .says = "1:100:5",
         .effect =
             [](MissionsTest& t) {
                 // The ships were sent to another star, so the model is switched to that one
                 // before counting. Its 100 fighters and the 7 sent make 107.
                 Model::starProxy()->changeStar(Model::starProxy()->getStarByLocation(Location(1, 100, 5)));
                 t.wait(500);
                 EXPECT_EQ(Model::fleetProxy()->getFleetByID(Fleet::Fleet_LightFighter)->getAmount(), 107);
             }},
        {.kind = "运输",
         .open = slot(5, "transportBtn"),
         .sending = newFleet({.army = "1,1,100", .letter = "y", .to = inSlot(5), .crystal = 321}),
         .title = "运输完成",
         .says = "321"},
        {.kind = "回收",
         .open = slot(6, "recycleBtn"),
         .sending = newFleet({"1,7,80", "h", inSlot(6)}),
         .haul = 8000,
         .title = "回收完成",
         .says = "8000",
         .effect =
             [](MissionsTest& t) {
                 // With the debris collected, there is nothing left to recycle and the button is
                 // disabled.
                 t.openSlot(6);
                 EXPECT_FALSE(t.isEnabled("recycleBtn"));
             }},
        {.kind = "采矿",
         .open = slot(1, "mineBtn"),
         .sending = newFleet({.army = "1,2,2", .letter = "c", .to = inSlot(1), .crystal = 600}),
         .stay = "开采中",
         .haul = 1700, // half of the room that the cargo leaves
         .title = "采矿完成",
         .says = "1700"},
        {.kind = "联合防御",
         .open = slot(1, "uniteGuardBtn"),
         .sending = newFleet({"1,1,2", "f", inSlot(1)}),
         .stay = "驻留中",
         .canLeave = true,
         .title = "协防结束",
         .says = "1:100:1"},
        {.kind = "探险",
         .open = slot(6, "txBtn"),
         .sending = newFleet({"1,1,300", "m", inSlot(6)}),
         .haul = 600,
         .title = "探险归来",
         .says = "碎片"},
        {.kind = "联合攻击",
         .open = friendsFleet("联合攻击"),
         .sending = newFleet({"1,1,50", "a", inSlot(6)}),
         .isJoining = true,
         .spent = std::nullopt,
         .list = Battles,
         .title = "联合攻击胜利",
         .says = "[1:100:6][NPC]",
         .effect = [](MissionsTest& t) { EXPECT_EQ(t.text("a0/nameTxt") + t.text("a1/nameTxt"), "林远航远航者"); }},
        {.kind = "讨伐海盗",
         .open =
             [](MissionsTest& t) {
                 t.openNebulaMap(1);
                 t.tap("NebulaSingleMCCell[0]");
             },
         .sending = newFleet({.army = "1,1,300", .letter = "g", .to = Location(0, 0, 1), .raids = 1}),
         .spent = std::nullopt,
         .list = Battles,
         .title = "讨伐海盗胜利",
         .says = "[拾荒帮哨站]"},
        {.kind = "联合讨伐",
         .open = friendsFleet("联合讨伐"),
         .sending = newFleet({"1,1,300", "a", Location(0, 2, 3)}),
         .isJoining = true,
         .spent = std::nullopt,
         .list = Battles,
         .title = "联合讨伐胜利",
         .says = "林远航",
         .effect =
             [](MissionsTest& t) {
                 // Opens the second attacker, which is the fleet that joined.
                 t.tap("a1");
                 EXPECT_THAT(t.text("winTxt"), HasSubstr("声望"));
             }},
        {.kind = "星云采矿",
         .open =
             [](MissionsTest& t) {
                 // Pages count from 1 here and from 0 in the call, so page 4 and cell n9 become
                 // Location(0, 3, 9).
                 t.openNebulaMap(4);
                 t.tap("n9");
                 t.tap("mineBtn");
             },
         .sending = newFleet({"1,2,2", "c", Location(0, 3, 9)}),
         .stay = "开采中",
         .title = "采矿完成",
         .says = "带回"},
        {.kind = "星云争夺",
         .open =
             [](MissionsTest& t) {
                 // The contest needs a legion. The step runs twice, once before the recall and
                 // once after it, so it founds one only if there is none yet.
                 if (!ProxyUtils::getPlayer()->getLegion()) {
                     t.openMenu("军团");
                     t.tap("createBtn");
                     t.fill("input", "曙光");
                     t.tap("createBtn");
                 }
                 t.openNebulaMap(2);
                 t.tap("n9");
                 t.tap("battleBtn");
             },
         .sending = call("positionService.positionFleet", Commander, "1,1,300", "x", "母星", 1, 100, 4, 0, 1, 9, 0, 0),
         .stay = "已抵达",
         .canLeave = true,
         .spent = std::nullopt,
         .list = Nebulae,
         .title = "星云战报",
         .says = Commander},
    };
}

// Joins the fixture with the parameter, so that the plain test at the end can use the helpers
// without a row.
class EveryMission : public MissionsTest, public testing::WithParamInterface<MissionsTest::Mission> {};

TEST_P(EveryMission, IsListedRecalledSentAgainAndReported)
{
    const Mission& mission = GetParam();
    SCOPED_TRACE(mission.kind);
    // Taken before the first dispatch, because both later counts are measured against it.
    const double stock = stockOf(mission.sending);

    sendOff(mission);
    tap("Event_CellMC");
    EXPECT_EQ(text("c0/amountTxt"), unitsOf(mission.sending)[2].text());
    EXPECT_EQ(isEnabled("callbackBtn"), mission.canBeRecalled);
    // A recalled fleet must bring back every unit, whatever the mission. After that the same
    // mission is sent again and left to run its course.
    if (mission.canBeRecalled) {
        recall();
        awaitReturn();
        EXPECT_EQ(stockOf(mission.sending), stock);
        sendOff(mission);
    } else {
        // A mission that cannot be recalled is already on its way, so only the detail screen is
        // closed to uncover the list that awaitChange reads.
        tap("closeBtn");
    }

    // The first change is the arrival. What follows is checked only where the row names a stay or
    // a haul, as other fleets may already be flying back or be gone.
    awaitChange();
    if (!mission.stay.empty()) {
        EXPECT_EQ(text("stateTxt"), mission.stay);
        tap("Event_CellMC");
        EXPECT_EQ(isEnabled("callbackBtn"), mission.canLeave);
        tap("closeBtn");
        // A fleet that stays and has a known haul needs a second change before it is on its way
        // home.
        if (mission.haul)
            awaitChange();
    }
    if (mission.haul) {
        EXPECT_EQ(text("stateTxt") + text("endPlaceTxt"), "返航中1:100:4");
        tap("Event_CellMC");
        EXPECT_EQ(text("metalTxt"), toText(*mission.haul));
        EXPECT_FALSE(isEnabled("callbackBtn"));
    }
    awaitReturn();
    // For a colony ship the difference must be exactly 1; for 2000 attackers it may be anything
    // below 2000. Naming the matcher's type gives both branches of the conditional a common one.
    EXPECT_THAT(stock - stockOf(mission.sending), mission.spent ? testing::Matcher<double>(*mission.spent)
                                                                : testing::Lt(unitsOf(mission.sending)[2].number()));

    openReports(mission.list);
    // The newest report is expected on top, so the first row belongs to this mission.
    EXPECT_EQ(text("Report_CellMC[0]/nameTxt"), mission.title);
    tap("Report_CellMC[0]");
    EXPECT_THAT(text(mission.list == Nebulae ? "Nebula_ReportMC" : "Report_DetailMC"), HasSubstr(mission.says));
    expectFinished("Report-" + mission.kind);
    // Comes last because an effect may leave the report for another screen.
    if (mission.effect)
        mission.effect(*this);
}

// Each row of the table becomes a test of its own, so a failing mission does not stop the others.
INSTANTIATE_TEST_SUITE_P(Missions, EveryMission, testing::ValuesIn(MissionsTest::missions()));

TEST_F(MissionsTest, ASweepSeesTheFleetsBoundForItsTarget)
{
    openMission(2, "attackBtn");
    // The tenth choice is the slowest speed, a tenth of the full one, as the call confirms with
    // 0.1. It keeps the fleet in flight while the target is swept.
    choose("speedPercentCbo", 9);
    enter("amountInput", "10");
    tap("battleBtn");
    EXPECT_THAT(commands(),
                ElementsAre(newFleet({.army = "1,1,10", .letter = "g", .to = Location(1, 100, 2), .speed = 0.1})));
    confirm();

    openMission(2, "senseBtn");
    tap("senseBtn");
    // The sweep must show the fleet sent above, known by the place it started from.
    EXPECT_EQ(text("nameTxt"), "赤焰");
    EXPECT_EQ(text("startPlaceTxt"), "1:100:4");

    openEvents(1);
    EXPECT_EQ(text("endPlaceTxt"), "1:100:4") << "a neighbour's attack is on its way too";
}

} // namespace
} // namespace quarn::test
