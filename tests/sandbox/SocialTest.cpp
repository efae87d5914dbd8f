/*
 * Plays several commanders on one Table through legions, nebula bids, friendship, mail, chat and
 * paged lists. What one player does is checked through the answers another one gets, so the order
 * of the calls matters: a right is first refused, then earned by an application, a promotion or a
 * friendship, and then used. Waiting is done by moving table.now.
 */
#include "sandbox/Player.h"

namespace quarn::sandbox {
namespace {

Value legionOf(Player& player)
{
    return player.ask("leagueService.getleagueinfo");
}

TEST(SandboxSocial, EachDutyHasItsRights)
{
    Table table;
    Player leader(table, "甲");
    Player member(table, "<b>乙");
    // Lets one player change another's duty. Action 0 raises the member by a step, and three such
    // steps from the leader end with the member as chairman.
    const auto change = [](Player& by, const std::string& whom, int action) {
        return by.ask("leagueService.improveLeagueMember", {whom, action});
    };
    // The answer of getBattle uses legion names as keys beside fixed ones such as "report", so a
    // legion of that name would clash with them.
    EXPECT_TRUE(leader.ask("leagueService.createLeague", {"report"}).isText());
    ASSERT_THAT(leader.ask("leagueService.createLeague", {"远航"}), IsDone());
    const Value id = member.call("leagueService.queryLeagueList", {"远航", 0})[0]["id"];
    ASSERT_THAT(member.ask("leagueService.sendLeagueApply", {id}), IsDone());
    // Even after an hour the application is still open, since a legion led by a player waits for
    // its leader to decide.
    table.now += Hour;
    EXPECT_EQ(legionOf(member)["type"], Value(0));
    EXPECT_EQ(leader.ask("leagueService.getLeagueApply", {0})["page"], Value(1));
    EXPECT_THAT(leader.ask("leagueService.applyLeague", {id, member.name, true}), IsDone());
    // The log holds the name with its markup escaped, while the calls above and below use the raw
    // name.
    EXPECT_THAT(legionOf(member)["LeagueLog"][0], Says("&lt;b&gt;乙"));

    EXPECT_THAT(member.ask("leagueService.riseLeague"), Says("只有军团长"));
    EXPECT_THAT(member.ask("leagueService.sendLeagueMail", {"题", "文"}), Says("只有军团长"));
    EXPECT_THAT(leader.ask("leagueService.riseLeague"), Says("勋章不足"));
    EXPECT_TRUE(member.ask("leagueService.devoteLeague", {1101, 11}).isRecord()) << "a text would be a success";
    // Eleven of medal 1101 were refused with a record, ten are accepted with a text. Together
    // these four gifts are enough for the rise that failed before.
    for (const auto& [medal, amount] : {std::pair{1101, 10}, {1102, 5}, {1103, 2}, {1104, 1}})
        EXPECT_TRUE(member.ask("leagueService.devoteLeague", {medal, amount}).isText());
    EXPECT_THAT(leader.ask("leagueService.riseLeague"), IsDone());
    EXPECT_EQ(member.snapshot()["League"]["ClanLv"], Value(2));

    EXPECT_THAT(change(leader, member.name, 0), IsDone());
    EXPECT_THAT(change(leader, member.name, 0), IsDone());
    // Two steps up, the member still has no power over the leader.
    EXPECT_THAT(change(member, leader.name, 2), Says("没有权限"));
    EXPECT_THAT(change(member, "林远航", 2), Says("不是本军团"));
    EXPECT_THAT(leader.ask("leagueService.quitLeague"), Says("交给别人"));
    // The third step hands the legion over, which is why the same leader may now quit after being
    // refused a moment ago.
    EXPECT_THAT(change(leader, member.name, 0), IsDone());
    EXPECT_THAT(leader.ask("leagueService.quitLeague"), IsDone());
    EXPECT_EQ(legionOf(member)["LeagueInfo"]["Chairman"], Value(member.name));
    EXPECT_THAT(member.ask("leagueService.quitLeague"), IsDone());
    // With its last member gone, the legion no longer turns up in a search.
    EXPECT_EQ(member.call("leagueService.queryLeagueList", {"远航", 0}).size(), 0);
}

TEST(SandboxSocial, ALoneLegionnaireBidsAndFightsForANebula)
{
    Table table({.veterans = true});
    Player player(table, "甲");
    // Asks anew on each use, because the state of the nebula changes with the clock. The entry at
    // index 5 of page 0 is the one bid for as 0:0:9.
    const auto nebula = [&] { return player.ask("positionService.getPosition", {0, 0})[5]; };
    EXPECT_THAT(player.ask("positionService.challenge", {"0:0:9", 5000}), Says("军团"));
    const Value legion = player.call("leagueService.queryLeagueList", {"赤色", 0})[0];
    ASSERT_THAT(player.ask("leagueService.sendLeagueApply", {legion["id"]}), IsDone());
    // Unlike a legion led by a player, this one takes the applicant in without anybody answering,
    // so a short wait is enough.
    table.now += 15 * Second;

    const Value highest = player.ask("positionService.getChallenge", {"0:0:9"})["max"];
    // An equal bid is refused; one more than the highest is the least that counts.
    EXPECT_THAT(player.ask("positionService.challenge", {"0:0:9", highest}), Says("必须高于"));
    ASSERT_THAT(player.ask("positionService.challenge", {"0:0:9", highest.number() + 1}), IsDone());
    table.now += Minute;
    EXPECT_EQ(nebula()["league"][1], legion["name"]);
    ASSERT_THAT(player.ask("positionService.positionFleet", {"1,11,50", "x", "", 1, 100, 4, 0, 0, 9, 2, 0}), IsDone());
    // Long enough for the battle to have begun but not ended: status 1 means fighting, and a fleet
    // in battle cannot be called back.
    table.now += 75 * Second;
    EXPECT_EQ(nebula()["status"], Value(1));
    const Value fleet = player.ask("eventService.getEventRaw", {0, 0})[0]["ID"];
    EXPECT_THAT(player.call("positionService.fleetBack", {fleet, "甲"}), Says("正在交战"));

    table.now += 5 * Minute;
    EXPECT_EQ(nebula()["occupy"], legion["name"]);
    EXPECT_EQ(player.ships(11), 50);
    const Value report = player.ask("messageService.getMessageRow", {0, 4})[0]["id"];
    // The report files its participants under the name of their legion, so the name itself is the
    // key.
    EXPECT_EQ(player.ask("positionService.getBattleReport", {report})[legion["name"].text()][0]["winnum"], Value(3));
}

TEST(SandboxSocial, FriendsSeeSharedReportsAndABlockEndsEverything)
{
    Table table;
    Player first(table, "甲");
    Player second(table, "乙");
    const Value report = first.ask("messageService.getMessageRow", {0, 0})[0]["id"];
    ASSERT_THAT(first.ask("messageService.shareMessage", {report}), IsDone());
    // The same report is asked for again after the friendship is made; sharing alone does not open
    // it to a stranger.
    EXPECT_TRUE(second.ask("messageService.getMessageDetail", {report}).isText());

    ASSERT_THAT(first.ask("leagueService.addFriend", {"乙"}), IsDone());
    // The one who applied cannot accept the application too; only the answer from the other side
    // below makes them friends.
    EXPECT_THAT(first.ask("leagueService.ManageFriend", {"乙", 0}), Says("处理过"));
    EXPECT_EQ(second.ask("messageService.getMailRow", {0})[0]["title"], Value("申请好友"));
    ASSERT_THAT(second.ask("leagueService.ManageFriend", {"甲", 0}), IsDone());
    EXPECT_EQ(second.ask("leagueService.getOneFriendMessageRow", {"甲", 0})["message"][0]["ID"], report);
    EXPECT_TRUE(second.ask("messageService.getMessageDetail", {report}).isRecord());

    // The first argument claims another sender, yet the mail read below names the real one.
    ASSERT_THAT(first.ask("messageService.sendMail", {"系统", "乙", 0, "题", "文", 0}), IsDone());
    const Value mail = second.ask("messageService.getMailRow", {0})[0]["id"];
    // Knowing the id is not enough: the mail opens for its receiver and not for its sender.
    EXPECT_TRUE(first.ask("messageService.getMailDetail", {mail, 1}).isText());
    EXPECT_EQ(second.ask("messageService.getMailDetail", {mail, 1})["fromUser"], Value("甲"));

    // One block dissolves the friendship and also refuses new applications, mail and private chat
    // from the blocked player.
    ASSERT_THAT(second.ask("messageService.addBlock", {"甲", 1}), IsDone());
    EXPECT_THAT(first.ask("leagueService.getFriendDetail", {"乙"}), Says("不是您的好友"));
    EXPECT_THAT(first.ask("leagueService.addFriend", {"乙"}), Says("拒绝"));
    EXPECT_THAT(first.ask("messageService.sendMail", {"", "乙", 0, "题", "文", 0}), Says("拒绝"));
    EXPECT_THAT(first.ask("chatService.InsertMessage", {"乙", 2, "喂"}), Says("拒绝"));
}

TEST(SandboxSocial, AChatLineReachesOnlyItsAudienceAndOnlyOnce)
{
    Table table;
    Player speaker(table, "甲");
    Player hearer(table, "乙");
    Player outsider(table, "丙");
    // Taken before anything is said, so that each listener can later read from the same point.
    const Value cursor = hearer.ask("chatService.GetMessage", {"", true, true, true})["time"];
    const auto heard = [&](Player& player, bool listens) {
        const Value lines = player.ask("chatService.GetMessage", {cursor, listens, listens, listens});
        // Reading on from the returned time must give nothing, even with every channel switched
        // on. The cursor therefore also passes the lines that the flags had filtered out.
        EXPECT_EQ(player.ask("chatService.GetMessage", {lines["time"], true, true, true}).size(), 0);
        std::string text;
        for (const Value& line : lines.items())
            text += line["content"].text();
        return text;
    };
    speaker.ask("leagueService.createLeague", {"远航"});
    // Each line's text is its channel number, so the joined text shows which channels got through:
    // 1 reaches the speaker's legion, 2 the speaker and the named hearer, 0 and 3 everyone.
    for (const int channel : {0, 1, 2, 3})
        ASSERT_THAT(speaker.ask("chatService.InsertMessage", {"乙", channel, toText(channel)}), IsDone());
    EXPECT_EQ(heard(speaker, true), "0123");
    EXPECT_EQ(heard(hearer, true), "023");
    EXPECT_EQ(heard(outsider, true), "03");
    // With all three flags off, channel 3 still comes through.
    EXPECT_EQ(heard(hearer, false), "3");
    // Of the 10,000 cores at the start, 50 have gone.
    EXPECT_EQ(speaker.cores(), 9950);
}

TEST(SandboxSocial, ANewCommandersListsHaveASecondPage)
{
    Table table;
    Player player(table, "甲");
    const Value lists[] = {
        player.ask("messageService.getMailRow", {1}),
        player.ask("messageService.getMessageRow", {1, 0}),
        player.ask("starMapService.getMyMap", {1}),
        player.ask("loginService.getRank", {0, 99}),
        player.ask("loginService.getRank", {3, 1}),
        player.call("leagueService.getLeagueList", {1}),
        player.ask("propService.getItemExchange", {"", 1, 1}),
        player.ask("leagueService.getFriendListIOS", {1}),
        player.ask("leagueService.getOneFriendMessage", {"林远航", 1}),
        player.ask("leagueService.getOneFriendMessageRow", {"林远航", 1}),
    };
    for (const Value& list : lists) {
        EXPECT_GE(list["page"].integer(), 1) << list;
        // Rows are either the list itself or the first member of a record, so the order of members
        // in such an answer matters here.
        EXPECT_GT((list.isList() ? list : list.members().at(0).second).size(), 0) << list;
    }
    // Search and snapshot must agree on the same place in the ranking.
    EXPECT_EQ(player.ask("loginService.searchRank", {"甲", 0, 0})[0]["rank"], player.snapshot()["honour"]["Place"]);
}

} // namespace
} // namespace quarn::sandbox
