/*
 * Drives the nebula map, its cell detail and its bid dialog by taps and typed text, then checks
 * the recorded remote calls and the texts and buttons left on screen. The fixture opens the map
 * before each body runs, so that first page request is still on record when a test begins. A reply
 * has to be scripted before the tap that asks for it. Reading the recorded calls also empties the
 * record, which is why a bare calls() precedes some steps.
 */
#include "game/view/nebula/NebulaTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NebulaMapTest = NebulaTest;

// The index counts from 0, while the page number typed on the map counts from 1.
RemoteCall pageCall(int index)
{
    return call("positionService.getPosition", "远航者", 0, index);
}

TEST_F(NebulaMapTest, StepsBackFromAPageThatFailsAndAlwaysOpensOnTheFirst)
{
    EXPECT_THAT(commands(), ElementsAre(pageCall(0)));
    EXPECT_EQ(count("NebulaSingleMCCell"), 5);
    EXPECT_EQ(text("NebulaSingleMCCell[1]/legionTxt"), "\n2级海盗");
    EXPECT_EQ(frame("NebulaSingleMCCell[1]/ani"), 2);
    expectFinished("NebulaMap");

    turnTo(3);
    calls();
    bool refused = false;
    // std::exchange hands back the old flag, so the first reply is the refusal and later ones pass
    // the page through. Going in from page 3 asks for index 3, is refused, and falls back to index
    // 2, which the input shows as 3.
    gateway.alter("getPosition", [&](Value page) { return std::exchange(refused, true) ? page : Value("尚未开放"); });
    tap("inBtn");
    EXPECT_EQ(confirm(), "尚未开放");
    EXPECT_THAT(commands(), ElementsAre(pageCall(3), pageCall(2)));
    EXPECT_EQ(text("xInput/content") + text("n9/nameTxt"), "3马头星云");
    EXPECT_TRUE(has("inBtn") && isEnabled("btn1"));

    // Now index 0 is refused as well. There is no earlier page to step back to, so one request
    // goes out, the controls stay off and the busy state still ends.
    gateway.answer("getPosition", "尚未开放");
    tap("closeBtn");
    openMenu("星云");
    confirm();
    EXPECT_THAT(commands(), ElementsAre(pageCall(0)));
    EXPECT_FALSE(has("inBtn") || isEnabled("btn1") || isEnabled("btn2") || isBusy());

    showPage("[]");
    tap("n9");
    EXPECT_EQ(text("n9/nameTxt"), "") << "a blank cell opens nothing";

    // The second row has the largest signed 32-bit number in its position and no status; the first
    // row must still open normally.
    showPage("[{'name':'据点','position':'0:1:2','status':1},{'name':'星云','position':'0:2147483647:9'}]");
    calls();
    tap("NebulaSingleMCCell");
    EXPECT_THAT(commands(), ElementsAre(call("positionService.getBattle", Commander, "0:1:2")));
}

TEST_F(NebulaMapTest, TheDetailOffersTheOneActionOfTheState)
{
    // The order matters: the loop ends on page 2, and the next tap on n9 reopens that page's
    // battle cell.
    for (const auto& [page, action] : {std::pair{4, "mineBtn"}, {1, "startBtn"}, {2, "battleBtn"}}) {
        turnTo(page);
        tap("n9");
        for (const std::string_view name : {"startBtn", "battleBtn", "mineBtn"})
            EXPECT_EQ(isEnabled(name), name == action) << name << " on page " << page;
        EXPECT_EQ(text("txt0").empty(), page != 2);
        expectFinished(concat("NebulaDetail", page));
        key(Key::Back);
    }
    tap("n9");
    EXPECT_EQ(text("nationTxt") + text("stateTxt") + text("mineTxt"), "自由联盟可派兵+25%晶体");
    EXPECT_EQ(frame("nationIcon"), 2);
    tap("guizeBtn");
    tap("guize/closeBtn");
    EXPECT_FALSE(has("guize"));

    // Unknown union, status and type numbers each become "--", while the bonus text is kept, hence
    // "+1%--".
    showPage("[{'name':'无主','union':7,'status':9,'type':5,'resouce':'+1%','league':['甲']}]");
    tap("n9");
    EXPECT_EQ(text("nationTxt") + ' ' + text("stateTxt") + ' ' + text("mineTxt"), "-- -- +1%--");
    EXPECT_EQ(text("txt0") + ' ' + text("txt1"), "甲 --");
    EXPECT_FALSE(isEnabled("startBtn") || isEnabled("battleBtn") || isEnabled("mineBtn"));
}

TEST_F(NebulaMapTest, ABidIsCappedAndWaitsForTheNewFigures)
{
    gateway.answer("getChallenge", json("{'max':900,'own':5000}"));
    tap("n9");
    tap("startBtn");
    EXPECT_EQ(text("highTxt") + ' ' + text("hasTxt") + ' ' + text("ownTxt"), "900 0 5000");
    expectFinished("NebulaBid");
    calls();
    tap("doBtn");
    EXPECT_EQ(confirm(), "请输入要投注的数量！");
    EXPECT_THAT(commands(), IsEmpty());

    gateway.answer("challenge", "没有军团");
    // 7000 is cut to the 5000 owned, not to the max of 900.
    fill("inputTxt", "7000");
    tap("doBtn");
    EXPECT_THAT(commands(), ElementsAre(call("positionService.challenge", Commander, "0:0:9", 5000)));
    EXPECT_EQ(confirm(), "没有军团");

    gateway.answer("challenge", true);
    // The reload after a successful bid is held back so that the busy state can be observed. When
    // it arrives with 20 owned, the entry drops from 5000 to 20.
    gateway.silence("getChallenge");
    tap("doBtn");
    EXPECT_EQ(confirm(), "投注成功！");
    EXPECT_TRUE(isBusy());
    gateway.answerLate(json("{'max':5000,'has':5000,'own':20}"));
    wait(100);
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(text("hasTxt") + ' ' + text("inputTxt/txt"), "5000 20");
}

} // namespace
} // namespace quarn::test
