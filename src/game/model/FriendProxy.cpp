/*
 * Sends the requests about friends, applications, friend news and the black list, and turns the
 * answers into players, news and report headers. Each request names the commander first, and pairs
 * a check of the answer with the notifications for success and failure. The small readers above
 * the methods convert one row or answer each, and the paged lists wrap them with `pageOf`. Nothing
 * is cached here: results go out with the notifications, except that a friend's details are also
 * written into the player passed in.
 */
#include "game/model/FriendProxy.h"

#include "game/model/Answers.h"
#include "game/model/PlayerRows.h"
#include "game/model/ReportRows.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Rank.h"

namespace quarn {

using namespace answers;

namespace {

/// The answers to a friend request.
enum Verdict { Agree = 0, Refuse = 1 };

/// Leaves the legion as it is when the answer names none.
void readLegion(Player& player, const Value& name)
{
    if (!name.text().empty())
        player.setLegion(make<Legion>(Value(), name.text()));
}

// The row's "score" is the friend ratio, while the player's score comes from "total_score".
Ref<Player> readFriend(const Value& row)
{
    const Ref<Player> player = readListedPlayer(row, "name", "timeflg");
    player->setFriendRatio(row["score"].number());
    player->setScore(row["total_score"].number());
    return player;
}

/// The unpaged list tells neither the score nor when a friend was last online.
Ref<Player> readBareFriend(const Value& row)
{
    const Ref<Player> player = make<Player>(Value(), row["name"].text());
    player->setFriendRatio(row["score"].number());
    player->setPic(row["ico"].text());
    return player;
}

// Fills the given player in place and returns the same object. The keys mislead: "level" makes the
// rank, "rank" is the score and "score" is the friend ratio.
Player* readDetail(Player* player, const Value& answer)
{
    player->setDescription(answer["content"].text());
    readLegion(*player, answer["leagueName"]);
    player->setRank(make<Rank>(answer["level"].integer()));
    player->setLocation(Location(answer["position"].text()));
    player->setScore(answer["rank"].number());
    player->setFriendRatio(answer["score"].number());
    player->setTimeState(PlayerTimeState::getStateByID(answer["time"].integer()));
    return player;
}

// The player made here carries just a name and a picture; it is a new object, not an entry from a
// friend list.
Ref<News> readNews(const Value& row)
{
    const Ref<Player> player = make<Player>(Value(), row["name"].text());
    player->setPic(row["ico"].text());
    const Ref<News> news = make<News>();
    news->setContent(row["detail"].text());
    news->setTime(row["time"].text());
    news->setPlayer(player);
    return news;
}

// The applicant's location comes from "star", whereas `readDetail` takes it from "position".
Ref<Player> readApplicant(const Value& row)
{
    const Ref<Player> player = readListedPlayer(row, "name");
    player->setLocation(Location(row["star"].text()));
    player->setRank(make<Rank>(row["level"].integer()));
    return player;
}

// Here "rank" goes into the rank score, not into the score as in `readDetail`, and the legion's
// name is under "league" instead of "leagueName".
Ref<Player> readFound(const Value& row)
{
    const Ref<Player> player = readListedPlayer(row, "name");
    player->setRankScore(row["rank"].number());
    readLegion(*player, row["league"]);
    return player;
}

} // namespace

// Pages count from 1 for callers and from 0 on the server, so page 1 is sent as 0. The other paged
// requests here shift in the same way.
void FriendProxy::getFriendList(int page)
{
    perform("nebrath.leagueService.getFriendListIOS", {commander(), page - 1}, isPage,
            {GETFRIENDCOMPLETED, GETFRIENDFAILED}, pageOf(readFriend, "friend"));
}

// Not paged: the answer is checked as a collection, and its "friend" rows are read straight into a
// list.
void FriendProxy::getAllFriendList()
{
    perform("nebrath.leagueService.getFriendListios", {commander()}, isCollection,
            {GETALLFRIENDCOMPLETED, GETALLFRIENDFAILED},
            [](const Value& answer) { return readRows(answer["friend"], readBareFriend); });
}

void FriendProxy::getFriendDetail(Player* player)
{
    // The bound `Ref` keeps the player alive until the answer arrives, even if the caller has let
    // go of it by then.
    perform("nebrath.leagueService.getFriendDetail", {commander(), player->getName()}, isRecord,
            {GETFRIENDDETAILCOMPLETED, GETFRIENDDETAILFAILED}, std::bind_front(readDetail, Ref(player)));
}

void FriendProxy::deleteFriend(const Player* player)
{
    perform("nebrath.leagueService.delFriend", {commander(), player->getName()}, isTrue,
            {DELETEFRIENDSUCCESS, DELETEFRIENDFAILED}, withTrue);
}

// With a player, asks for the news of that one friend; with null, for the news of all friends.
// Both answers have the same form, so they share the reader and the notifications.
void FriendProxy::getFriendNews(int page, const Player* player)
{
    const Outcome outcome{GETNEWSCOMPLETED, GETNEWSFAILED};
    const auto read = pageOf(readNews, "message");
    if (player)
        perform("nebrath.leagueService.getOneFriendMessage", {commander(), player->getName(), page - 1}, isPage,
                outcome, read);
    else
        perform("nebrath.leagueService.getFriendMessage", {commander(), page - 1}, isPage, outcome, read);
}

// Chooses between one friend and all of them as `getFriendNews` does, but reads the "message" rows
// as report headers.
void FriendProxy::getReportList(int page, const Player* player)
{
    const Outcome outcome{GETREPORTCOMPLETED, GETREPORTFAILED};
    const auto read = pageOf(readFriendReportHeader, "message");
    if (player)
        perform("nebrath.leagueService.getOneFriendMessageRow", {commander(), player->getName(), page - 1}, isPage,
                outcome, read);
    else
        perform("nebrath.leagueService.getFriendMessageRow", {commander(), page - 1}, isPage, outcome, read);
}

void FriendProxy::getFriendApplyList(int page)
{
    perform("nebrath.leagueService.getFriendApplyList", {commander(), page - 1}, isPage,
            {GETFRIENDAPPLYCOMPLETED, GETFRIENDAPPLYFAILED}, pageOf(readApplicant, "friend"));
}

// Accepting and refusing use the same service call and differ in the last argument, 0 to agree and
// 1 to refuse.
void FriendProxy::agreeApply(const Player* player)
{
    perform("nebrath.leagueService.ManageFriend", {commander(), player->getName(), int{Agree}}, isTrue,
            {AGREEAPPLYSUCCESS, AGREEAPPLYFAILED}, withTrue);
}

void FriendProxy::deleteApply(const Player* player)
{
    // Unlike `agreeApply`, a refusal also asks for a full reload.
    perform("nebrath.leagueService.ManageFriend", {commander(), player->getName(), int{Refuse}}, isTrue,
            {DELETEAPPLYSUCCESS, DELETEAPPLYFAILED, Reload::Full}, withTrue);
}

// The page goes before the search text in the arguments, the reverse of this method's own
// parameters.
void FriendProxy::searchFriend(const std::string& text, int page)
{
    perform("nebrath.leagueService.queryFriendList", {commander(), page - 1, text}, isPage,
            {SEARCHCOMPLETED, SEARCHFAILED}, pageOf(readFound, "user"));
}

void FriendProxy::addApply(const Player* player)
{
    perform("nebrath.leagueService.addFriend", {commander(), player->getName()}, isTrue,
            {ADDAPPLYSUCCESS, ADDAPPLYFAILED}, withTrue);
}

void FriendProxy::ban(const Player* player)
{
    perform("nebrath.messageService.addBlock", {commander(), player->getName(), 1}, isTrue, {BANSUCCESS, BANFAILED},
            withTrue);
}

void FriendProxy::getBlackList(int page)
{
    // These rows hold the name under "username", and `pageOf` is given no key for the list, unlike
    // in the other paged requests.
    perform("nebrath.leagueService.getBlockList", {commander(), page - 1}, isPage,
            {GETBLACKLISTCOMPLETED, GETBLACKLISTFAILED},
            pageOf([](const Value& row) { return readListedPlayer(row, "username"); }));
}

void FriendProxy::release(const Player* player)
{
    perform("nebrath.leagueService.releaseBlock", {commander(), player->getName()}, isTrue,
            {RELEASESUCCESS, RELEASEFAILED}, withTrue);
}

} // namespace quarn
