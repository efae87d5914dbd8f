/*
 * Checks the main screen: its tabs and map of buildings, the header with its bars, the order
 * strip, the chat line and the badges. Model values or gateway answers are changed first, then a
 * refresh, a poll or a gesture makes the screen take them up. Tests about opening other screens
 * call watch(), which records each request and closes it at once, so the main screen stays usable
 * for the next tap.
 */
#include "drive/Finder.h"
#include "framework/Hearing.h"
#include "game/model/LoginProxy.h"
#include "game/model/core/Assets.h"
#include "game/model/core/facility/Facility.h"
#include "game/plaf/Progress.h"
#include "play/GameTest.h"

#include <list>

namespace quarn::test {
namespace {

using testing::ElementsAre;

struct MainScreen : GameTest {
    /// Notes who is opened, and closes it again.
    void watch(std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names) {
            m_hearings.emplace_back(name, [this](const Notification& opening) {
                // Each note reads name, body, type, separated by blanks. A notification with
                // neither facility nor type therefore ends in two blanks, as in "doPosition  ".
                opened.push_back(
                    concat(opening.getName(), ' ', nameOf(opening.body<Facility>()), ' ', opening.getType()));
                Sender::getInstance().sendNotification("doClose");
                Progress::close();
            });
        }
    }

    void chatSays(int channel, const std::string& from, const std::string& to, const std::string& content)
    {
        const Value line =
            Value::record({{"type", channel}, {"from_user", from}, {"to_user", to}, {"content", content}});
        gateway.answer("GetMessage", Value::list({line}, {{"time", "1"}}));
        // The line is not pushed to the client; it arrives with the next chat poll, which 30 s is
        // long enough to include.
        wait(30'000);
    }

    // At 0, 0 the map's top left corner is in view; the values become negative as the map moves
    // left and up.
    Point mapOffset() const { return {find("Main_BuildingMC").x(), find("Main_BuildingMC").y()}; }

    std::vector<std::string> opened;

private:
    // Declared after opened, so the hearings that write into it are destroyed first. A list also
    // keeps each Hearing at its address while more are added.
    std::list<Hearing> m_hearings;
};

TEST_F(MainScreen, EachTabShowsItsCellsAndItsScene)
{
    enterGame();
    EXPECT_EQ(text("console/Main_BuildTechCellMC[1]/nameTxt"), "金属矿场");
    EXPECT_EQ(text("b0/nameTxt"), "金属矿场 Lv:" + text("console/Main_BuildTechCellMC[1]/lvTxt"));
    expectFinished("Main-buildings");
    // Numbering starts at 1 because the buildings shown on entry belong to the tab before these.
    for (int tab = 1; const std::string scene : {"tech", "fleet", "guard"}) {
        tap(concat("console/tab", tab++));
        EXPECT_TRUE(has("background/" + scene));
        EXPECT_TRUE(has(scene + "Panel"));
        EXPECT_FALSE(has("Main_BuildingMC"));
        expectFinished("Main-" + scene);
    }

    // A refresh rebuilds nothing the player would notice: both the fleet tab and its second page
    // must survive it.
    send("doFleet", true);
    swipe("fleetPanel", -200, 0);
    const std::string secondPage = text("fleetPanel");
    tap("refreshBtn");
    EXPECT_EQ(text("fleetPanel"), secondPage);
    EXPECT_TRUE(has("background/fleet"));
}

TEST_F(MainScreen, CellsFiguresAndMenuEntriesOpenTheirScreensEveryTime)
{
    enterGame();
    watch({"doBuildDetail", "doArmyDetail", "doPosition"});
    // Tapped twice on purpose, since a cell that opened its screen once must still respond after
    // that screen was closed.
    tap("console/=金属矿场");
    tap("console/=金属矿场");
    tap("b1");
    tap("console/tab2");
    const std::string ship = text("Main_ArmyCellMC[0]/nameTxt");
    tap("f7");
    openMenu("位标");
    openMenu("位标");
    EXPECT_THAT(opened, ElementsAre("doBuildDetail 金属矿场 removeAll", "doBuildDetail 金属矿场 removeAll",
                                    "doBuildDetail 晶体矿场 removeAll", "doArmyDetail " + ship + " removeAll",
                                    "doPosition  ", "doPosition  "));
    EXPECT_EQ(count("Main_MenuCellMC"), 5) << "this edition has no forum";
}

TEST_F(MainScreen, TheMapMovesFromThirtyPixelsOnAndStopsAtItsEdges)
{
    enterGame();
    watch({"doBuildDetail"});
    const Point on = *reachablePoint(find("b4"));
    // A movement of 29 pixels still counts as a tap: the map stays and b4 opens.
    drag(on, {on.x + 29, on.y});
    EXPECT_EQ(mapOffset(), (Point{-662, -308}));
    EXPECT_EQ(opened.size(), 1u);
    // From 30 pixels on it is a drag. The map moves by the full distance, from -662 to -632, and
    // no second screen opens.
    drag(on, {on.x + 30, on.y});
    EXPECT_EQ(mapOffset(), (Point{-632, -308}));
    EXPECT_EQ(opened.size(), 1u);

    drag(on, {5000, 5000});
    // The refresh shows that the map keeps its place when the screen is updated.
    tap("refreshBtn");
    EXPECT_EQ(mapOffset(), (Point{0, 0}));
    drag(on, {-5000, -5000});
    // The limit is the visible size minus the map size, here -1280 and -668.
    EXPECT_EQ(mapOffset(), (Point{640 - 1920, 612 - 1280}));
}

TEST_F(MainScreen, EveryBuildingCanBeDraggedIntoReach)
{
    enterGame(Start::Newcomer);
    expectFinished("Main-newcomer");
    std::set<int> reached;
    // Fifteen offsets cover the whole range between the edges, and a building need be reachable
    // from only one of them.
    for (const double x : {0, -320, -640, -960, -1280}) {
        for (const double y : {0, -334, -668}) {
            // Drags by the difference between the wanted and the current offset: from -320 to -640
            // the finger moves 320 pixels left.
            drag({320, 400}, {320 + x - mapOffset().x, 400 + y - mapOffset().y});
            for (int id = 0; id < 20; ++id) {
                if (const auto path = concat("Main_BuildingMC/b", id); has(path) && reachablePoint(find(path)))
                    reached.insert(id);
            }
        }
    }
    EXPECT_EQ(reached.size(), 20u);
}

TEST_F(MainScreen, TheHeadersBarsStayWithinTheirTracks)
{
    enterGame();
    const auto stock = [](Assets* resource, double amount, double limit) {
        resource->setStoreAmount(amount);
        resource->setStoreAmountLimit(limit);
    };
    // A bar that is absent counts as width 0, so either way of showing nothing passes.
    const auto barWidth = [&](const char* bar) { return has(bar) ? find(bar).width() : 0; };
    // Far more than the limit must give a full bar and no more, which is why it is compared with
    // twice the half-full crystal bar.
    stock(Assets::METAL(), 9'999'999'999, 10);
    stock(Assets::CRYSTAL(), 50, 100);
    // A limit of 0 must not lead to a division that yields a nonsensical width.
    stock(Assets::HH(), 5, 0);
    stock(Assets::ELECTRICITY(), 0, 100);
    // Announces a finished refresh, so the header redraws itself from the amounts just set.
    send(LoginProxy::GETREFRESHCOMPLETED);

    EXPECT_EQ(text("metalTxt"), "9999999999");
    EXPECT_EQ(barWidth("metalBar"), 2 * barWidth("crystalBar"));
    EXPECT_EQ(barWidth("hhBar"), 0);
    EXPECT_EQ(barWidth("electricBar"), 0);
    EXPECT_EQ(color("electricTxt"), 0xFF0000u);
    expectFinished("Main-extremes");
}

TEST_F(MainScreen, TheStripShowsTheFirstFiveOrdersCountingDown)
{
    enterGame();
    gateway.alter("DoLogin", [](Value snapshot) {
        Value queue = Value::list();
        // Seven orders are more than the strip's five cells can show, and the times differ by a
        // second so that each cell can be told apart.
        for (int id = 0; id < 7; ++id) {
            queue.push(Value::record({{"BuildingType", id % 4},
                                      {"BuildingId", id},
                                      {"BuildingLevel", 3},
                                      {"BuildableTime", 3600 + id},
                                      {"BuildingSeq", id}}));
        }
        return snapshot.set("NowFleeting", queue);
    });
    tap("refreshBtn");
    EXPECT_EQ(count("Main_TransactionCellMC"), 5);
    wait(2100);
    // The fifth order starts at 3604 s; after 2.1 s two whole seconds have passed, leaving 3602 s.
    EXPECT_EQ(text("buildList/c4"), "01:00:02");
    expectFinished("Main-queue");

    gateway.forget("DoLogin");
    tap("refreshBtn");
    EXPECT_EQ(count("Main_TransactionCellMC"), 0);
}

TEST_F(MainScreen, TheChatLineShowsTheNewestLineAsPlainText)
{
    enterGame();
    // Markup in a name or message has to appear literally instead of being interpreted.
    chatSays(0, "<b>北辰", "", "<a href='event:x'>集合</a>");
    EXPECT_EQ(text("chatTxt"), "[综合]<b>北辰 : <a href='event:x'>集合</a>\n");
    // A name of about a million letters is cut to 13 and an ellipsis, so the message itself stays
    // visible.
    chatSays(0, std::string(1 << 20, 'n'), "", "集合");
    EXPECT_EQ(text("chatTxt"), "[综合]" + std::string(13, 'n') + "… : 集合\n");
    chatSays(2, Commander, "白鹭", "在吗");
    EXPECT_EQ(text("chatTxt"), "[私人]远航者对白鹭说：在吗\n");
    // A private line by somebody else is worded differently from the player's own above.
    chatSays(2, "北辰", "白鹭", "好");
    EXPECT_EQ(text("chatTxt"), "[私人]北辰 对白鹭 说: 好\n");
    EXPECT_EQ(color("chatTxt"), 0x936EFBu);

    watch({"doChat"});
    EXPECT_TRUE(has("chatAni"));
    // With polls unanswered, no new line can light chatAni again before it is checked.
    gateway.silence("GetMessage");
    tapWords("chatTxt", "北辰");
    EXPECT_THAT(opened, ElementsAre("doChat  "));
    EXPECT_FALSE(has("chatAni"));
}

TEST_F(MainScreen, BadgesFollowTheRefreshAndGoOutWithTheirButton)
{
    enterGame();
    gateway.alter("getRefresh", [](Value refresh) {
        return refresh.set("hasNewMail", 1).set("hasNewEvent", 2).set("hasNewMessage", 0);
    });
    // Waits for the next periodic refresh, which carries the flags; any count above 0 lights its
    // badge.
    wait(120'000);
    EXPECT_TRUE(has("mailAni") && has("eventAni") && !has("reportAni"));
    watch({"doMail"});
    tap("mailBtn");
    EXPECT_TRUE(!has("mailAni") && has("eventAni"));
}

} // namespace
} // namespace quarn::test
