/*
 * Covers the seven pages of the legion window as seen by the founder of a new legion. The pages
 * read their data when shown, so the tests change an answer or the player first and then go to the
 * overview and back to have a page built again. Rights depend on the duty, given as 10 for the
 * leader, 11 for a vice leader, 12 for an elite and 0 for a member. Stock and upgrade needs are
 * supplied as answers, which makes the expected numbers exact.
 */
#include "play/Pages.h"

#include "LegionTest.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Constants.h"
#include "game/model/core/Player.h"
#include "game/model/core/Rank.h"
#include "runtime/text/TextField.h"

namespace quarn::test {
namespace {

using namespace testing;

class LegionPagesTest : public LegionTest {
protected:
    // The values are the tab numbers that show() taps, so the order has to follow the window's
    // tabs.
    enum Page { Overview, Own, Members, Donation, Upgrade, Applications, Announcements };

    void SetUp() override
    {
        LegionTest::SetUp();
        found();
    }

    void show(Page page) { tap(concat("Legion_ViewMC/tab", static_cast<int>(page))); }
};

TEST_F(LegionPagesTest, TheOverviewComesFirstAndShowsWhatIsKnownOfTheNebula)
{
    const auto nebula = [this] {
        return texts({"nebulaNameTxt", "stateTxt", "maxTxt", "typeTxt", "nationTxt", "swTxt"});
    };
    EXPECT_EQ(nebula(), "--|--|--|--|--|--");
    show(Donation);
    send(Constants::DO_CLOSE);
    openMenu("军团");
    // Unlike the tabs of friends and movements, the page last open isn't remembered.
    EXPECT_TRUE(has("Legion_InfoMC"));

    reopenWith(json("{'position':'0:1:1','name':'马头','status':9,'type':9,'resource_add':'+5%','honour_add':'+2%'}"));
    // A known nebula with an unknown status or type shows those fields empty, while the missing
    // nation keeps its dashes.
    EXPECT_EQ(nebula(), "马头||+5%||--|+2%");
}

TEST_F(LegionPagesTest, TheOwnPageKeepsTheNoteAndKnowsTheTopRank)
{
    show(Own);
    EXPECT_EQ(text("posTxt"), "军团长");
    fill("infoEditTxt", " 每晚八点在线 ");
    tap("editBtn");
    EXPECT_EQ(confirm(), "修改成功");
    EXPECT_THAT(commands(), ElementsAre(league("getUserInfo"), league("changeUserInfo", " 每晚八点在线 ")));
    fill("infoEditTxt", "草稿");
    tap("resetBtn");
    // Resetting returns to the note last saved, with its outer blanks, and not to an empty box.
    EXPECT_EQ(text("infoEditTxt"), " 每晚八点在线 ");
    expectFinished("legion-own");

    // There is no rank after 27, so everything said of the next one becomes dashes.
    ProxyUtils::getPlayer()->setRank(make<Rank>(27));
    show(Overview);
    show(Own);
    EXPECT_EQ(texts({"nextJunxianTxt", "nextJifenTxt", "nextAttackTxt", "nextGuardTxt"}), "--|--|--|--");
}

TEST_F(LegionPagesTest, WhoMayActOnWhomFollowsTheDuties)
{
    // The commander's own row comes first, then a leader, a vice leader, an elite and a member.
    for (const auto& [duty, expected] : {std::pair(10, "-yyyy"), {11, "---yy"}, {12, "-----"}, {0, "-----"}}) {
        // The commander founded this legion and yet gets the rights of the duty in this row: the
        // member list decides, not the founding.
        Value rows = Value::list({Value::record({{"username", Commander}, {"duty", duty}, {"time", 9}})});
        for (const int other : {10, 11, 12, 0})
            rows.push(Value::record({{"username", concat("甲", other)}, {"duty", other}}));
        gateway.answer("getLeagueMember", wirePage(rows));
        show(Overview);
        show(Members);
        for (const char* name : {"upBtn", "downBtn", "throwBtn"}) {
            std::string states;
            for (int row = 0; row < 5; ++row)
                states += isEnabled(concat("Legion_MemberCellMC[", row, "]/", name)) ? 'y' : '-';
            // One letter for each row. "---yy" says that a vice leader may act on an elite and a
            // member, but not on himself, the leader or another vice leader.
            EXPECT_EQ(states, expected) << duty << name;
        }
        EXPECT_FALSE(isEnabled("Legion_MemberCellMC[0]/mailBtn"));
        EXPECT_EQ(text("activeTxt"), "") << "an unknown band";
    }
}

TEST_F(LegionPagesTest, AnOfficerJudgesApplicantsAndMovesMembers)
{
    show(Applications);
    expectFinished("legion-applications");
    const std::string name = text("Legion_CheckCellMC/nameTxt");
    tap("Legion_CheckCellMC/mailBtn");
    EXPECT_EQ(text("Mail_WriteMC/nameTxt"), name);
    tap("cancelBtn");
    // Only the first entry names its type; the others are built as the same type, so their members
    // must convert to it.
    for (const auto& [button, verdict, outcome] :
         {std::tuple("passBtn", true, "通过审核成功"), {"refuseBtn", false, "拒绝通过成功"}}) {
        // Read again in each round, since the applicant judged before has left the list.
        const std::string applicant = text("Legion_CheckCellMC/nameTxt");
        calls();
        tap(button);
        EXPECT_EQ(confirm(), outcome);
        EXPECT_THAT(commands(),
                    ElementsAre(Field(&RemoteCall::args, ElementsAre(_, _, Value(applicant), Value(verdict))),
                                league("getLeagueApply", 0)));
    }

    show(Members);
    fill("searchPanel/txt", name);
    tap("searchBtn");
    tap("downBtn");
    EXPECT_EQ(message(), "") << "there is no duty below a member's";
    calls();
    // The order matters: the member is raised to elite, lowered to member again and then expelled.
    // Each step asks first and reports afterwards, hence two confirmations, and then repeats the
    // search, which finds nobody after the last.
    for (const auto& [button, change, question, outcome] :
         {std::tuple("upBtn", 0, "您是否要将 " + name + " 提拔为 精英？", "提拔成员成功"),
          {"downBtn", 1, "您是否要将 " + name + " 降职为 成员？", "降职成功"},
          {"throwBtn", 2, "您是否确定驱逐 " + name + " ？", "删除成员成功"}}) {
        tap(button);
        EXPECT_EQ(confirm(), question);
        EXPECT_EQ(confirm(), outcome);
        EXPECT_THAT(commands(),
                    ElementsAre(league("improveLeagueMember", name, change), league("searchLeagueMember", name, 0)));
    }
    EXPECT_TRUE(has("emptyTxt"));
}

TEST_F(LegionPagesTest, DonatesFromTheStockAndReadsItAgainAfterAPurchase)
{
    gateway.answer("getUserObjects", json("[{'id':1103,'num':7},{'id':1101,'num':3}]"));
    show(Donation);
    // The field number is the id less 1101, so 1103 fills o2; ids missing from the answer show 0.
    EXPECT_EQ(texts({"o0", "o1", "o2", "o3"}), "3|0|7|0");
    expectFinished("legion-donation");
    tap("db1");
    EXPECT_EQ(confirm(), "你目前没有勋章，请先购买");
    calls();
    fill("ai2", "99");
    tap("db2");
    EXPECT_EQ(confirm(), "贡献成功");
    // The 99 typed is cut to the 7 in stock before it is sent.
    EXPECT_THAT(commands(), ElementsAre(league("devoteLeague", 1103, 7), league("getUserObjects")));

    // Without the fixed answer the next reading shows the stock after the purchase, so o1 goes
    // from 0 to 207.
    gateway.forget("getUserObjects");
    tap("buyBtn");
    fill("m1/amountInput", "2");
    tap("BuyMedal_MC/doBtn");
    while (!message().empty())
        confirm();
    if (has("BuyMedal_MC"))
        tap("closeBtn");
    EXPECT_EQ(text("o1"), "207");
    tap("db1");
    EXPECT_EQ(confirm(), "请输入要捐献的勋章数量");
}

TEST_F(LegionPagesTest, OnlyAnOfficerUpgradesAndOnlyWithEveryNeedMet)
{
    // The needs are 1, 2, 3 and 4 and the first three are just met, so the parameter alone
    // decides: with 3 the last need is one short and h3 turns red, with 4 all are met.
    const auto showWithStock = [this](int last) {
        gateway.answer("getLeagueRise",
                       json(concat("{'member':22,'subhead':2,'uprate':6,'now':[{'num':1},{'num':2},{'num':3},{'num':",
                                   last, "}],'next':[{'num':1},{'num':2},{'num':3},{'num':4}]}")));
        show(Overview);
        show(Upgrade);
    };
    showWithStock(3);
    EXPECT_EQ(color("h2"), 0x94D0D1u);
    EXPECT_EQ(color("h3"), 0xFF0000u);
    EXPECT_TRUE(has("disUpgrade") && !isEnabled("upgradeBtn"));
    expectFinished("legion-upgrade");

    showWithStock(4);
    gateway.answer("riseLeague", true);
    calls();
    tap("upgradeBtn");
    EXPECT_THAT(commands(), ElementsAre(league("riseLeague"), league("getLeagueRise")));
    // The level rises to 2 without another getleagueinfo, as the two commands prove; the 6% and
    // the 22 places come from the answer to getLeagueRise.
    EXPECT_EQ(texts({"Legion_UpgradeMC/lvTxt", "addTxt", "memberTxt"}), "2|6%|1/22");

    reopenWith(json("{'Duty':12}"));
    showWithStock(4);
    // The needs are met, but an elite still can't use the button.
    EXPECT_TRUE(has("Legion_UpgradeMC/upgrade") && !isEnabled("upgradeBtn"));

    reopenWith(json("{'ClanLv':40}"));
    showWithStock(3);
    EXPECT_EQ(texts({"nextAddTxt", "nextMemberTxt", "nextSumMemberTxt"}), "--|--|--");
    // At the highest level nothing is needed any more, so a stock of 3 against 4 isn't marked red.
    EXPECT_EQ(color("h3"), 0x94D0D1u);
    EXPECT_TRUE(has("maximum") && !has("upgradeBtn") && !has("disUpgrade") && !has("upLbl"));
}

TEST_F(LegionPagesTest, SavingOneAnnouncementKeepsTheTypingInTheOther)
{
    show(Announcements);
    fill("innerEditTxt", "周六集合");
    fill("outerEditTxt", " 欢迎新人 ");
    tap("doOuterBtn");
    EXPECT_EQ(confirm(), "公告修改成功");
    // Announcements lose their outer blanks when saved, unlike the member's own note, and the
    // unsaved text in the other box survives.
    EXPECT_EQ(texts({"outerEditTxt", "innerEditTxt"}), "欢迎新人|周六集合");
    expectFinished("legion-announcements");
    tap("doOuterBtn");
    EXPECT_EQ(confirm(), "请输入军团公告") << "unchanged";
    tap("doInnerBtn");
    confirm();

    tap("Legion_ManagerMC/mailBtn");
    EXPECT_EQ(text("Mail_WriteMC/nameTxt"), "曙光远征军");
    fill("titleTxt", "通知");
    fill("contentTxt", "集合");
    tap("sendBtn");
    confirm();
    // The second try at the outer announcement is missing here: an unchanged text is refused
    // before anything is sent.
    EXPECT_THAT(commands(),
                ElementsAre(league("changeLeagueExternalInfo", "欢迎新人"),
                            league("changeLeagueInternalInfo", "周六集合"), league("sendLeagueMail", "通知", "集合")));

    ProxyUtils::getPlayer()->setLegionDuty(12);
    show(Overview);
    show(Announcements);
    // Below an officer's duty the announcement becomes plain text. The cast to a reference throws
    // if the field is of another type, which fails the test.
    EXPECT_FALSE(dynamic_cast<TextField&>(find("outerEditTxt")).isInput());
    EXPECT_FALSE(has("doOuterBtn") || isEnabled("Legion_ManagerMC/mailBtn"));
}

} // namespace
} // namespace quarn::test
