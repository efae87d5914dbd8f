// Friends, requests, their news, the search and the blacklist.

#include "sandbox/rules/Friends.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

/// The news of every neighbour, each beginning at another line.
constexpr const char* Doings[] = {"扩建了金属矿场。",     "清剿了一处海盗营地。",     "完成了一项新的研究。",
                                  "有一批护卫舰下水。",   "在市场上做成了一笔买卖。", "参加了一次考古发掘。",
                                  "打捞了一片废墟。",     "加固了星球的防线。",       "向军团捐献了勋章。",
                                  "探险归来，收获颇丰。", "改造了一型战舰。",         "结识了一位新朋友。"};

// A line of news on its way to a page. It borrows both the commander and the text, so it must not
// outlive them; it is used only within newsPage.
struct Story {
    const Commander* about;
    Time time;
    std::string_view text;
};

// The fields that all rows about people share; callers add their own to the value returned.
Value personRow(World& world, const Commander& commander)
{
    return Value::record({{"name", commander.name},
                          {"ico", commander.portraitPath()},
                          {"time", absenceBand(world, commander)},
                          {"level", militaryRank(commander)}});
}

Value friendRow(Call& call, const Commander& other)
{
    // Expects a friend, since the score is looked up without a fallback.
    return personRow(call.world, other)
        .set("score", call.me().friends.at(other.name))
        .set("total_score", other.score())
        .set("timeflg", absenceBand(call.world, other));
}

/// Players first, since they are looked for most.
template<class Names>
std::vector<Commander*> commandersNamed(World& world, const Names& names)
{
    // Walks the commanders and not the names, so a name without a commander drops out and the rows
    // follow the world's order. Anything that can tell whether it contains a name will do, which
    // lets friends, suitors and the blacklist share this.
    auto found = select(world.commanders, [&](const Commander& commander) { return names.contains(commander.name); });
    // The stable form keeps the world's order within both halves, so pages don't shuffle between
    // calls.
    std::ranges::stable_partition(found, &Commander::isPlayer);
    return found;
}

Value listFriends(Call& call)
{
    return wrapped("friend", pageOf(commandersNamed(call.world, call.me().friends), call.integer(1),
                                    [&](const Commander* other) { return friendRow(call, *other); }));
}

Value listAllFriends(Call& call)
{
    Value rows = Value::list();
    // The same rows as the paged list, but all at once.
    for (const Commander* other : commandersNamed(call.world, call.me().friends))
        rows.push(friendRow(call, *other));
    return Value::record({{"friend", rows}});
}

Value friendDetail(Call& call)
{
    const Commander& other = call.friendOrSuitor(1);
    const Planet& home = call.world.homeOf(other.name);
    const auto& friends = call.me().friends;
    // A suitor may be shown here before becoming a friend, so the score falls back to 0 and
    // friendRow can't be used.
    return personRow(call.world, other)
        .set("score", friends.contains(other.name) ? friends.at(other.name) : 0)
        .set("rank", other.score())
        .set("position", home.place.text())
        .set("leagueName", call.world.legionNameOf(other))
        .set("content",
             other.membership.note.empty() ? concat("来自", home.name, "的指挥官。") : other.membership.note);
}

// Gathers the news of everyone given, merges it by time and cuts out one page. Players contribute
// what was recorded, and neighbours twelve made-up lines on top of any recorded ones.
Value newsPage(const World& world, const std::vector<Commander*>& people, int page)
{
    std::vector<Story> stories;
    for (const Commander* person : people) {
        for (const News& news : person->news)
            stories.push_back({person, news.time, news.text});
        for (int age = 0; !person->isPlayer() && age < std::ssize(Doings); ++age) {
            // Counted back from the start of the day, so the times hold still all day and move on
            // with the next. The lines lie 9173 seconds apart, and the id shifts them so that
            // neighbours don't all act at once. For id 5 and age 2 that is 18346 + 1055 = 19401
            // seconds, or 5:23:21 before the day began, with the text at index 7.
            const Time time = world.now / Day * Day - (age * 9173 + person->id * 211) * Second;
            stories.push_back({person, time, Doings[(person->id + age) % std::ssize(Doings)]});
        }
    }
    // Newest first across all the people; without this the page would run person by person.
    std::ranges::stable_sort(stories, std::greater(), &Story::time);
    return wrapped("message", pageOf(stories, page, [](const Story& story) {
                       return Value::record({{"name", story.about->name},
                                             {"ico", story.about->portraitPath()},
                                             {"time", timeText(story.time)},
                                             {"detail", story.text}});
                   }));
}

Value listAllNews(Call& call)
{
    return newsPage(call.world, commandersNamed(call.world, call.me().friends), call.integer(1));
}

Value listOnesNews(Call& call)
{
    // A list of one person, so that a single commander's news is made up and sorted just as in the
    // joint list.
    return newsPage(call.world, {&call.friendOrSuitor(1)}, call.integer(2));
}

Value searchPeople(Call& call)
{
    World& world = call.world;
    const std::string words = call.text(2);
    const Commander* me = &call.me();
    // Leaves out the searcher by address, so no comparison of names is needed.
    const auto found =
        select(world.commanders, [&](const Commander& other) { return &other != me && matches(other.name, words); });
    return wrapped("user", pageOf(found, call.integer(1), [&](const Commander* other) {
                       return personRow(world, *other)
                           .set("rank", rankingPlace(world, *other))
                           .set("league", world.legionNameOf(*other));
                   }));
}

Value request(Call& call)
{
    // Only asks; the friendship begins when the other side agrees.
    askFriendship(call.world, call.me(), call.other(1));
    return true;
}

Value listRequests(Call& call)
{
    return wrapped("friend",
                   pageOf(commandersNamed(call.world, call.me().suitors), call.integer(1), [&](const Commander* other) {
                       return personRow(call.world, *other).set("star", call.world.homeOf(other->name).place.text());
                   }));
}

Value answerRequest(Call& call)
{
    enum { Agree, Refuse };
    // Removing the request doubles as the check that it was there, so a second answer is refused.
    // It goes whatever the answer is, and refusing needs no further step.
    require(call.me().suitors.erase(call.other(1).name), "这份申请已经处理过了！");
    if (call.number(2, Agree, Refuse) == Agree)
        befriend(call.world, call.me(), call.other(1));
    return true;
}

Value endFriendship(Call& call)
{
    estrange(call.me(), call.ownFriend(1));
    return true;
}

Value block(Call& call)
{
    // The insertion reports whether the name was new, so a repeated block is refused before
    // anything else happens.
    require(call.me().blocked.insert(call.other(1).name).second, "对方已经在黑名单里了！");
    // Blocking ends the friendship too. The other may be anyone here, while ending a friendship by
    // itself asks for a present friend.
    estrange(call.me(), call.other(1));
    return true;
}

Value listBlocked(Call& call)
{
    return pageOf(commandersNamed(call.world, call.me().blocked), call.integer(1),
                  [&](const Commander* other) { return personRow(call.world, *other).set("username", other->name); });
}

Value release(Call& call)
{
    // Takes the name as sent, without looking up a commander. Releasing someone doesn't bring back
    // the friendship that the block ended.
    require(call.me().blocked.erase(call.text(1)), "对方不在黑名单里！");
    return true;
}

// The first two names differ only in the case of their last letters, yet one list is paged and the
// other whole, so names have to be matched with their case.
constexpr Method Table[] = {
    {"leagueService.getFriendListIOS", listFriends, Method::Query},
    {"leagueService.getFriendListios", listAllFriends, Method::Query},
    {"leagueService.getFriendDetail", friendDetail, Method::Query},
    {"leagueService.getFriendMessage", listAllNews, Method::Query},
    {"leagueService.getOneFriendMessage", listOnesNews, Method::Query},
    {"leagueService.queryFriendList", searchPeople, Method::Query},
    {"leagueService.addFriend", request, Method::Command},
    {"leagueService.getFriendApplyList", listRequests, Method::Query},
    {"leagueService.ManageFriend", answerRequest, Method::Command},
    {"leagueService.delFriend", endFriendship, Method::Command},
    {"messageService.addBlock", block, Method::Command},
    {"leagueService.getBlockList", listBlocked, Method::Query},
    {"leagueService.releaseBlock", release, Method::Command},
};

} // namespace

Methods friendMethods()
{
    return Table;
}

} // namespace quarn::sandbox
