/*
 * Opens battle, probe and text reports from the report list and checks paging, deletion, sharing
 * and the details drawn from the server's packed strings. Most detail tests go through openReport,
 * which scripts a list of one row and its detail, then taps down to it. List tests use the
 * gateway's own reports and override the list reply just for failures. Recorded calls are emptied
 * when read, so each expectation covers the steps since the previous read.
 */
#include "game/model/core/Constants.h"
#include "play/GameTest.h"
#include "runtime/display/MovieClip.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReportsTest : public GameTest {
protected:
    void SetUp() override { enterGame(); }

    /// Opens the only report of a scripted list.
    void openReport(std::string_view letter, const Value& detail, std::string_view target = "2:7:9(北辰)")
    {
        // Closing first lets one test open several reports in turn. Both replies must be scripted
        // before reportBtn, which asks for the list at once.
        send(Constants::DO_CLOSE);
        const Value row = Value::record({{"id", 71}, {"title", "标题"}, {"type", letter}, {"to", target}});
        gateway.answer(ListMethod, Value::list({row}, {{"page", 0}}));
        gateway.answer(DetailMethod, Value::record({{"title", "标题"}, {"time", "12:30"}, {"detail", detail}}));
        tap("reportBtn");
        tap("Report_CellMC");
    }

    int frame(std::string_view path) const { return as<MovieClip>(&find(path))->currentFrame(); }

    static constexpr const char* ListMethod = "messageService.getMessageRow";
    static constexpr const char* DetailMethod = "messageService.getMessageDetail";
};

TEST_F(ReportsTest, PagesByKindAndDeletesThePageShown)
{
    tap("reportBtn");
    EXPECT_THAT(commands(), ElementsAre(call(ListMethod, Commander, 0, 0)));
    EXPECT_EQ(text("Report_CellMC[0]/detailTxt"), "发生在[0:1:2]的战斗");
    EXPECT_EQ(frame("Report_CellMC[0]/readIcon"), 2);
    EXPECT_EQ(frame("Report_CellMC[1]/readIcon"), 1);
    expectFinished("ReportList");

    // The list call carries the page, then the kind. tab0 is already selected and sends nothing,
    // so the one call comes from nextBtn asking for page 1.
    tap("tab0");
    tap("nextBtn");
    EXPECT_THAT(commands(), ElementsAre(call(ListMethod, Commander, 1, 0)));
    tap("deleteBtn");
    // Leaving the question with Back must send no deletion.
    key(Key::Back);
    EXPECT_THAT(commands(), IsEmpty());
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "您确定删除当前页的战报吗");
    // The deletion's own arguments are left open; what counts is the reload after it. It still
    // asks for page index 1, but one page remains and the counter reads 1/1.
    EXPECT_THAT(commands(), ElementsAre(testing::_, call(ListMethod, Commander, 1, 0)));
    EXPECT_EQ(text("currentTxt") + '/' + text("totalTxt"), "1/1");

    tap("deleteBtn");
    confirm();
    EXPECT_TRUE(has("emptyTxt"));
    EXPECT_FALSE(isEnabled("deleteBtn") || isBusy());

    tap("tab3");
    EXPECT_TRUE(isEnabled("deleteBtn"));
    EXPECT_EQ(text("Report_CellMC/nameTxt"), "星云战报");
    tap("closeBtn");
    calls();
    tap("reportBtn");
    // The list reopens on the last tab used, kind 4, at page 0.
    EXPECT_THAT(commands(), ElementsAre(call(ListMethod, Commander, 0, 4)));
}

TEST_F(ReportsTest, AFailedLoadNeitherOffersDeletingNorChangesWhatTheRowsAre)
{
    gateway.answer(ListMethod, "服务器繁忙");
    tap("reportBtn");
    EXPECT_EQ(confirm(), "服务器繁忙");
    EXPECT_FALSE(isEnabled("deleteBtn"));

    // Dropping the scripted refusal lets tab1 load. When tab3 then fails, the rows are still those
    // of tab1, so a tap must open a probe report and not a nebula one.
    gateway.forget(ListMethod);
    tap("tab1");
    gateway.answer(ListMethod, "服务器繁忙");
    tap("tab3");
    confirm();
    tap("Report_CellMC[0]");
    EXPECT_TRUE(has("Report_DetectReportMC"));
    expectFinished("ProbeReport");
    tap("tab2");
    expectFinished("ProbeReportShips");

    key(Key::Back);
    gateway.forget(ListMethod);
    tap("tab3");
    tap("Report_CellMC[0]");
    EXPECT_TRUE(has("Nebula_ReportMC")) << "the tab that failed can be tried again";
}

TEST_F(ReportsTest, ABattleListsEveryParticipantAndEveryUnit)
{
    Value attackers = Value::list();
    for (int index = 0; index < 12; ++index)
        attackers.push(json("{'city':'1:2:3','tech':'1,2,3,4,5,0'}").set("user", concat("盟友", index)));
    // Units are parted by "@" and their fields by "#". g1 comes first, so ship f0 is cell a1 and
    // f13 is a14.
    std::string before = "g1#40#0#0#0#0";
    for (int ship = 0; ship < 14; ++ship)
        before += concat("@f", ship, "#1234567890#1#0#7#9");
    // Losses are the difference between the two fleet strings: g1 goes from 40 to 40 and shows 0,
    // f0 from 1234567890 to 1234567885 and shows -5.
    const Value defender = json("{'user':'十二个字的超级长的指挥官','city':'2:7:9','tech':'11,12,13,14,15,3',"
                                "'ico':'assets/player/p_2.jpg','itemid':'暗物质×2','fleetend':'g1#40@f0#1234567885'}")
                               .set("fleetbegin", before);
    openReport("a", json("{'winner':1,'winMetal':1234567890,'winCrystal':2,'winHH':3,'moon':'<b>无</b>'}")
                        .set("Attack", attackers)
                        .set("defence", Value::list({defender})));
    EXPECT_TRUE(has("guardWin") && !has("attackWin") && !has("noWin"));
    EXPECT_EQ(text("battle/locTxt"), "[2:7:9][北辰]");
    EXPECT_EQ(text("metalTxt") + ' ' + text("crystalTxt") + ' ' + text("hhTxt"), "1234567890 2 3");
    EXPECT_EQ(text("moonTxt"), "<b>无</b>");
    expectFinished("BattleReport");

    tap("g0");
    EXPECT_EQ(text("nameTxt"), "十二个字的超级长的指挥官[2:7:9]");
    // Three texts are joined here: "暗物质×2", then 11 and 15, the first and fifth technology.
    EXPECT_EQ(text("winTxt") + text("techTxt0") + text("techTxt4"), "暗物质×21115");
    EXPECT_EQ(text("a0/deadAmountTxt") + ' ' + text("a1/deadAmountTxt"), "0 -5");
    EXPECT_EQ(text("a1/attackAddTxt") + text("a1/hpAddTxt") + text("a1/amountTxt"), "+7%+9%1234567890");
    EXPECT_EQ(frame("a1/level"), 2);
    expectFinished("Participant");
    // The last of the 15 units lies further down and has to be scrolled into reach before the tap.
    // The same holds for the twelfth attacker below.
    for (int turn = 0; turn < 4; ++turn)
        swipe("viewport", 0, -400);
    tap("a14");
    key(Key::Back);

    for (int turn = 0; turn < 4; ++turn)
        swipe("viewport", 0, -400);
    tap("a11");
    EXPECT_EQ(text("nameTxt"), "盟友11[1:2:3]");
    // The attackers carry no item and no fleet, so the gain is blank and no unit cell is built.
    EXPECT_EQ(text("winTxt"), "");
    EXPECT_FALSE(has("Report_BattleArmyDetailCellMC"));

    // Here the place shows just the name, without the coordinates that the planet target above
    // kept.
    openReport("g", json("{'winner':2,'defence':[{'user':'海盗'}]}"), "0:0:3(海盗)");
    EXPECT_EQ(text("battle/locTxt"), "[海盗]");
    EXPECT_TRUE(has("noWin"));
    EXPECT_EQ(count("Report_BattlePlayerCellMC"), 1);
    tap("g0");
    EXPECT_TRUE(has("Report_BattleArmyDetailMC")) << "the pane is back at its top";
}

TEST_F(ReportsTest, AProbeShowsOnlyWhatItSaw)
{
    // This makes 31 values, and the row at index 19 must still show its 5.
    std::string tooMany = "5";
    for (int extra = 0; extra < 30; ++extra)
        tooMany += ",5";
    openReport("t", json("{'prenum':4,'deadnum':3,'level':1,'Energy':77,'tech':'1,2,3','guard':'6#1#0#2#3'}")
                        .set("build", tooMany));
    EXPECT_EQ(text("amountTxt") + ' ' + text("lostAmountTxt") + ' ' + text("electricityTxt"), "4 -3 77");
    for (int turn = 0; turn < 2; ++turn)
        swipe("viewport", 0, -400);
    EXPECT_EQ(text("txt19"), "5");
    // The last two guard fields, 2 and 3, become the attack and hit point bonuses.
    tap("tab3");
    EXPECT_EQ(text("txt0") + text("attackAdd0") + text("hpAdd0"), "6+2%+3%");
    tap("tab1");
    EXPECT_EQ(text("txt2"), "3");
    EXPECT_FALSE(has("n3"));

    // A loss of 0 is written without the minus sign that 3 had. The selected tab carries over from
    // the previous report.
    openReport("t", json("{'prenum':1,'deadnum':0,'build':'9'}"));
    EXPECT_EQ(text("lostAmountTxt"), "0");
    EXPECT_TRUE(has("emptyTxt") && !has("n0")) << "still on the technologies, of which there are none";
    tap("tab0");
    EXPECT_EQ(text("n0") + text("txt0"), "金属矿场9");
    EXPECT_FALSE(has("n1"));
}

TEST_F(ReportsTest, SharesOnceAndShowsTextsWhateverTheirLetter)
{
    openReport("g", json("{'winner':0}"));
    calls();
    // A refused share must leave the button usable; after a successful one it is disabled.
    gateway.answer("messageService.shareMessage", "您还没有好友");
    tap("shareBtn");
    EXPECT_EQ(confirm(), "您还没有好友");
    gateway.answer("messageService.shareMessage", true);
    calls();
    tap("shareBtn");
    EXPECT_THAT(commands(), ElementsAre(call("messageService.shareMessage", Commander, 71)));
    EXPECT_EQ(confirm(), "与好友分享战报成功");
    EXPECT_FALSE(isEnabled("shareBtn"));

    // The same letter opened a battle above. A string as detail is shown as text instead, with its
    // font tags removed.
    openReport("g", "舰队<font color='#FFC24B'>已返航</font>");
    EXPECT_EQ(text("contentTxt"), "舰队已返航");
    EXPECT_FALSE(has("shareBtn"));
    expectFinished("TextReport");

    // A record under an unknown letter opens nothing, and the busy state must still end.
    openReport("q", json("{'winner':0}"));
    EXPECT_FALSE(has("idTxt") || isBusy());
}

} // namespace
} // namespace quarn::test
