/*
 * Drives the list of fleet movements, its detail window and the joint attack started from there.
 * movement() builds a row, openList() has the gateway answer with such rows and opens a tab, and
 * openDetail() taps the first of them; the tests then act and compare the commands sent. Reading
 * the calls or commands empties the record, so each check covers what happened since the last one.
 * Countdowns are tested by letting the game's time run.
 */
#include "play/FleetTest.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventTest : public FleetTest {
protected:
    // The values are both the tab numbers and the list argument sent to the server.
    enum List { Own, Hostile, Friends };

    /// An attack on its way, with some members changed.
    static Value movement(std::string_view changes = "{}")
    {
        Value row =
            json(R"({"ID": 77, "Type": "g", "ifCallBack": 1, "username": "十二个字的指挥官的名字啊", "toSec": 600,
            "enduser": "海盗", "StartPlace": "1:100:4", "EndPlace": "99:999:8", "rand_id": 5, "Metal": 1234567890})");
        const Value changed = json(changes);
        for (const auto& [name, value] : changed.members())
            row.set(name, value);
        return row;
    }

    static RemoteCall load(List list, int page = 0)
    {
        return call("eventService.getEventRaw", Commander, int{list}, page);
    }

    // Sets the answer first and closes what is open, so the window loads these rows anew. The
    // calls made on the way are dropped, and the answer stays in force for later pages and tabs.
    void openList(List list, Value::Items rows)
    {
        gateway.answer("getEventRaw", Value::list(std::move(rows), {{"page", 2}}));
        send("doClose");
        tap("eventBtn");
        tap(concat("tab", int{list}));
        calls();
    }

    void openDetail(List list, Value row)
    {
        openList(list, {std::move(row)});
        tap("Event_CellMC");
    }
};

TEST_F(EventTest, PagesAndTabsAskForTheirList)
{
    openList(Own, {movement(R"({"ifCallBack": 2})"), movement(R"({"toSec": 0})")});
    // Both texts are joined: 99:999:8 as the start and 1:100:4 as the end, the reverse of the
    // row's own places.
    EXPECT_EQ(text("startPlaceTxt") + text("endPlaceTxt"), "99:999:81:100:4")
        << "a returning fleet flies the other way";
    EXPECT_EQ(text("Event_CellMC[1]/timeTxt"), "00:00:00");
    tap("nextBtn");
    tap("tab2");
    tap("tab2");
    tap("endBtn");
    tap("closeBtn");
    gateway.answer("getEventRaw", "服务器忙");
    tap("eventBtn");
    // The second tap on the open tab sends nothing. The end button asks for index 2, the very
    // number the answer gave as "page". Opening the window again keeps the tab but starts at page
    // 0, and a failed load leaves the two old rows in place.
    EXPECT_THAT(commands(), ElementsAre(load(Own, 1), load(Friends), load(Friends, 2), load(Friends)));
    EXPECT_EQ(confirm(), "服务器忙");
    EXPECT_EQ(count("Event_CellMC"), 2);

    openList(Own, {});
    EXPECT_TRUE(has("emptyTxt"));
}

TEST_F(EventTest, CountdownsRunOnWhateverTheRowsDo)
{
    Value::Items rows(9, movement());
    // The two short rows come last, at indices 9 and 10, out of sight while the long ones fill the
    // list.
    rows.push_back(movement(R"({"toSec": 30})"));
    rows.push_back(rows.back());
    openList(Hostile, rows);
    expectFinished("Event");

    wait(5000);
    swipe("list", 0, -340);
    const std::string afterScrolling = text("Event_CellMC[1]/timeTxt");
    // 600 seconds less 5 is 00:09:55. The times have a fixed width with leading zeros, so
    // comparing them as strings orders them correctly.
    EXPECT_LE(afterScrolling, "00:09:55");
    swipe("list", 0, 340);
    swipe("list", 0, 340);
    tap("Event_CellMC[1]");
    EXPECT_LT(text("timeTxt"), afterScrolling);
    const std::string inDetail = text("timeTxt");
    tap("closeBtn");
    wait(2200);
    EXPECT_LT(text("Event_CellMC[1]/timeTxt"), inDetail);

    // Scrolling, opening the detail and going back must not load anything. The waits so far come
    // to 7.2 seconds, and 25 more take the two short rows past their 30.
    EXPECT_THAT(commands(), IsEmpty());
    wait(25'000);
    EXPECT_THAT(commands(), ElementsAre(load(Hostile))) << "two rows out of sight arrive, and reload once";
}

TEST_F(EventTest, AnArrivalReloadsOnlyAnOpenList)
{
    openDetail(Own, movement(R"({"toSec": 2})"));
    // Set only now, after the row was loaded: the reload on arrival finds an empty list, and the
    // open detail has no time left to show.
    gateway.answer("getEventRaw", Value::list());
    wait(3000);
    EXPECT_EQ(text("timeTxt"), "--:--:--");
    EXPECT_THAT(commands(), ElementsAre(load(Own)));

    for (const bool closesAll : {false, true}) {
        openList(Own, {movement(R"({"toSec": 2})")});
        // Closing only the list window or everything must both stop the reload that the arrival
        // would cause.
        closesAll ? send("doClose") : tap("closeBtn");
        wait(3000);
        EXPECT_THAT(commands(), IsEmpty());
        EXPECT_FALSE(isBusy());
    }
}

TEST_F(EventTest, TheDetailOffersWhatTheMovementAllows)
{
    // The third member lists the buttons offered, joined in the order of the loop below: a bare
    // name is enabled, a name in brackets is shown but disabled, and a missing one isn't there. A
    // commander's own fleet among the Friends thus gives "callbackBtnuniteAttackBtn".
    const std::tuple<List, const char*, const char*> cases[] = {
        {Own, "{}", "callbackBtn"},
        {Own, R"({"ifCallBack": 2})", "(callbackBtn)"},
        {Own, R"({"ifCallBack": 3})", "(callbackBtn)"},
        {Own, R"({"ifCallBack": 4, "Type": "c"})", "(callbackBtn)"},
        {Own, R"({"Type": "d"})", "(callbackBtn)"},
        {Own, R"({"ifCallBack": 4, "Type": "f"})", "callbackBtn"},
        {Own, R"({"ifCallBack": 4, "Type": "x", "EndPlace": "0:1:9"})", "callbackBtn"},
        {Hostile, "{}", ""},
        {Friends, "{}", "uniteAttackBtn"},
        {Friends, R"({"Type": "x", "EndPlace": "0:1:9"})", "qianfanBtn"},
        {Friends, R"({"username": "远航者"})", "callbackBtnuniteAttackBtn"},
    };
    for (const auto& [list, changes, expected] : cases) {
        openDetail(list, movement(changes));
        std::string offered;
        for (const char* button : {"callbackBtn", "qianfanBtn", "uniteAttackBtn"})
            offered += !has(button) ? "" : isEnabled(button) ? button : concat("(", button, ")");
        EXPECT_EQ(offered, expected) << changes;
    }
    expectFinished("EventDetailEmpty");
}

TEST_F(EventTest, TheDetailShowsTwelveTypesAndSendsANebulaFleetBack)
{
    Value units = Value::list();
    // One unit more than the twelve cells, c0 to c11. Cell c11 holds id 12 and so the amount
    // 1,200,000,000; cell c2 holds level 3, which is frame 4.
    for (int id = 1; id <= 13; ++id)
        units.push(Value::record({{"id", id}, {"num", 100'000'000 * id}, {"level", id}, {"weapon", 100}, {"life", 7}}));
    openDetail(Friends, movement(R"({"Type": "x", "EndPlace": "0:1:9"})").set("fleet", units));
    EXPECT_EQ(text("c11/amountTxt") + text("c11/attackAddTxt") + text("c11/hpAddTxt"), "1200000000+100%+7%");
    EXPECT_EQ(tree("c2/level")["frame"], Value(4));
    expectFinished("EventDetail");

    const RemoteCall sendBack = call("positionService.fleetBack", 77, Commander);
    gateway.answer("fleetBack", "舰队正在交战");
    tap("qianfanBtn");
    EXPECT_EQ(confirm(), "舰队正在交战");
    gateway.answer("fleetBack", true);
    tap("qianfanBtn");
    // The refused attempt sends its command but loads nothing; only the accepted one loads the
    // list again.
    EXPECT_THAT(commands(), ElementsAre(sendBack, sendBack, load(Friends)));
    EXPECT_EQ(confirm(), "召回成功！");
    EXPECT_TRUE(has("Event_MC"));
}

TEST_F(EventTest, JoiningCarriesTheFriendsTargetAndId)
{
    gateway.answer("xNewfleet", true);
    openDetail(Friends, movement());
    tap("uniteAttackBtn");
    EXPECT_FALSE(isEnabled("battleTypeCbo"));
    // The second round proves that the window still carries the friend's target and rand_id after
    // a fleet has left.
    for (int fleet = 0; fleet < 2; ++fleet) {
        enter("amountInput", "9");
        tap("battleBtn");
        EXPECT_THAT(commands(),
                    ElementsAre(newFleet({.army = "1,1,9", .letter = "a", .to = Location(99, 999, 8), .randID = 5})));
        confirm();
    }

    openDetail(Friends, movement(R"({"EndPlace": "0:2:3"})"));
    tap("uniteAttackBtn");
    EXPECT_EQ(text("endTxt"), "海盗");
    enter("amountInput", "9");
    enter("sdTxt", "3");
    tap("ckb");
    tap("battleBtn");
    // Only this fleet has to be among the commands, whatever else was sent. The members not named
    // keep their defaults.
    EXPECT_THAT(commands(),
                testing::Contains(newFleet(
                    {.army = "1,1,9", .letter = "a", .to = Location(0, 2, 3), .buysMedal = true, .randID = 5})));
}

} // namespace
} // namespace quarn::test
