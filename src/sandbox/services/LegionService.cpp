// Legions as a whole: the list, founding, announcements, medals and levels.

#include "gamedata/Goods.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

using gamedata::Medals;

namespace {

// Emblems are numbered from 0, so the highest one a new legion can draw is 11.
constexpr int Emblems = 12;
constexpr std::size_t MaxAnnouncement = 500;
// These keys and the names below run parallel to gamedata::Medals: one index, called kind in this
// code, selects the row, the key, the name and the stock. A change to the order or length of one
// must be made in all of them.
constexpr const char* MedalKeys[] = {"MedalJ", "MedalM", "MedalS", "MedalT"};
constexpr const char* MedalNames[] = {"先锋勋章", "英勇勋章", "白金勋章", "王者勋章"};
/// A nebula battle lists each side under its legion's name, beside these members.
constexpr std::string_view ReservedNames[] = {"id",  "name",   "union",      "status",
                                              "win", "report", "league_one", "league_two"};

// Gives members and limit as one text, such as "7/20" for seven members where the level allows
// twenty.
std::string headcount(World& world, const Legion& legion)
{
    return concat(membersOf(world, legion).size(), '/', memberLimit(legion.level));
}

Value legionPage(World& world, std::string_view words, int page)
{
    // Legions are ranked before the search words filter them, so each keeps its overall place: the
    // only match of a search still shows rank 3 if it is third among all legions.
    std::vector<RankedLegion> ranking = rankLegions(world);
    std::erase_if(ranking, [&](const RankedLegion& entry) { return !matches(entry.legion->name, words); });
    return pageOf(ranking, page, [&](const RankedLegion& entry) {
        const Legion& legion = *entry.legion;
        return Value::record({{"id", legion.id},
                              {"name", legion.name},
                              {"level", legion.level},
                              {"members", membersOf(world, legion).size()},
                              {"maxMembers", memberLimit(legion.level)},
                              {"percent", legionBonus(legion.level)},
                              {"rank", entry.place},
                              {"ico", legion.emblemPath()}});
    });
}

Value listLegions(Call& call)
{
    return legionPage(call.world, "", call.integer(0));
}

Value searchLegions(Call& call)
{
    return legionPage(call.world, call.text(0), call.integer(1));
}

/// What outsiders get to see.
Value outline(World& world, const Legion& legion)
{
    // Holds neither medals, manifesto nor log, which are shown to members through insideView.
    // ownLegion also uses it for a legion the commander has applied to, and adds the time of the
    // application.
    return Value::record({{"name", legion.name},
                          {"level", legion.level},
                          {"num", headcount(world, legion)},
                          {"chairman", leaderOf(world, legion).name},
                          {"percent", legionBonus(legion.level)},
                          {"description", legion.description}});
}

Value legionDetail(Call& call)
{
    return outline(call.world, required(call.world.findLegion(call.integer(1)), "没有这个军团！"));
}

// Reads the stock of the caller's own legion, one key for each kind. insideView starts from this
// record and adds its own members to it.
Value legionMedals(Call& call)
{
    Value stock;
    for (std::size_t kind = 0; kind < Medals.size(); ++kind)
        stock.set(MedalKeys[kind], legionOf(call.world, call.me()).medals[kind]);
    return stock;
}

// The legion must be the caller's own: the medals and the duty are taken from the caller, while
// everything else comes from the legion passed in.
Value insideView(Call& call, Legion& legion)
{
    World& world = call.world;
    const std::vector<RankedLegion> ranking = rankLegions(world);
    // The entry is found by the legion's address, and the result is dereferenced at once, which
    // relies on rankLegions listing every legion of the world.
    const RankedLegion& rank = *findBy(ranking, &RankedLegion::legion, &legion);
    Value info = legionMedals(call);
    info.set("ID", legion.id)
        .set("Name", legion.name)
        .set("ClanLv", legion.level)
        .set("Chairman", leaderOf(world, legion).name)
        .set("Description", legion.description)
        .set("Paradigm", legion.manifesto)
        .set("Members", headcount(world, legion))
        .set("maxmembers", memberLimit(legion.level))
        .set("total_score", rank.score)
        .set("league_rank", rank.place)
        .set("percent", concat(legionBonus(legion.level), '%'))
        .set("ico", legion.emblemPath())
        .set("Duty", static_cast<int>(call.me().membership.duty))
        .set("position", "");
    // Only a legion that holds a nebula gets these members. For the others, position keeps the
    // empty text set above and the remaining keys are absent. The key "name" is the nebula's and
    // differs from the legion's "Name" only in its case.
    if (const Nebula* nebula = findBy(world.nebulae, &Nebula::holder, legion.id)) {
        info.set("position", nebula->place.text())
            .set("name", nebulaName(nebula->place))
            .set("honour_add", concat('+', reputationBonus(*nebula), '%'))
            .set("resource_add", concat('+', miningBonus(*nebula), '%'))
            .set("status", static_cast<int>(nebula->state))
            .set("type", minedResource(*nebula))
            .set("union", nationAt(nebula->place));
    }
    return info;
}

Value ownLegion(Call& call)
{
    const Commander& me = call.me();
    // Membership is looked at before an application, so the answer's type is 1 for a member, 0 for
    // an applicant and -1 for a commander with neither.
    if (Legion* legion = call.world.findLegion(me.membership.legion)) {
        // The log is copied back to front, so the entry added last comes first.
        const Value log = Value::list(Value::Items(legion->log.rbegin(), legion->log.rend()), {{"page", 0}});
        return Value::record({{"type", 1}, {"LeagueInfo", insideView(call, *legion)}, {"LeagueLog", log}});
    }
    if (const Legion* legion = call.world.findLegion(me.application.legion))
        return Value::record(
            {{"type", 0}, {"LeagueInfo", outline(call.world, *legion).set("time", timeText(me.application.time))}});
    return Value::record({{"type", -1}, {"LeagueInfo", Value::list({""})}});
}

Value foundLegion(Call& call)
{
    World& world = call.world;
    const std::string name = call.name(1);
    require(call.me().membership.legion == 0, "您已经加入了军团！");
    // Both tests compare the exact name, so names that differ in one character can coexist. The
    // reserved names are refused because a legion's name becomes a key beside them in a nebula
    // battle.
    require(!findBy(world.legions, &Legion::name, name) && std::ranges::count(ReservedNames, name) == 0,
            "这个名称已被使用！");
    // The reference stays usable for the rest of the method because no further legion is added to
    // the vector here.
    Legion& legion = world.legions.emplace_back(
        Legion{.id = world.newId(), .name = name, .emblem = world.dice.between(0, Emblems - 1), .level = 1});
    admit(world, legion, call.me(), Duty::Leader);

    // The neighbours without a legion flock to the newest.
    for (Commander& commander : world.commanders) {
        // This replaces an application that such a commander already had with another legion.
        // Commanders with a legion and players keep theirs.
        if (!commander.isPlayer() && commander.membership.legion == 0)
            commander.application = {legion.id, world.now};
    }
    return true;
}

// The member pointer chooses the text to replace, so one handler serves both announcements: Table
// instantiates it with description for the external text and with manifesto for the internal one.
// legionLedBy supplies the legion to be changed.
template<std::string Legion::*Announcement>
Value announce(Call& call)
{
    legionLedBy(call.world, call.me()).*Announcement = call.text(1, MaxAnnouncement);
    return true;
}

Value changeEmblem(Call& call)
{
    legionLedBy(call.world, call.me()).emblem = call.picture(1, "assets/legion/", ".png", Emblems);
    return true;
}

// Turns a medal's id into its kind, the index used by the stocks and the tables above. Subtracting
// the start of Medals from the address of the row found gives that index: the third row gives 2.
// An unknown id is refused.
std::size_t medalKind(Count id)
{
    return static_cast<std::size_t>(&required(findBy(Medals, &gamedata::MedalRow::id, id), "没有这种勋章！")
                                    - Medals.data());
}

// Calls amountOf with the kind and not with the medal's id, and adds one row for each medal, even
// if the amount is zero. The same layout thus serves a commander's stock, a legion's stock and the
// needs of a level.
template<class Amount>
Value medalRows(Amount amountOf)
{
    Value rows = Value::list();
    for (std::size_t kind = 0; kind < Medals.size(); ++kind)
        rows.push(Value::record({{"id", Medals[kind].id}, {"num", amountOf(kind)}}));
    return rows;
}

Value ownMedals(Call& call)
{
    return medalRows([&](std::size_t kind) { return call.me().medals[kind]; });
}

Value buyMedals(Call& call)
{
    const std::vector<Count> ids = call.numbers(4, ",");
    const std::vector<Count> amounts = call.numbers(5, ",");
    // The two lists belong together by position. Single zeros are fine as long as something is
    // bought: amounts of 0,3,0,0 pass, while 0,0,0,0 or a list with -1 in it is refused.
    require(ids.size() == amounts.size() && std::ranges::min(amounts) >= 0 && std::ranges::max(amounts) > 0,
            "请输入正确的数量！");
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::size_t kind = medalKind(ids[index]);
        // Each entry is paid for separately, so an id that is listed twice is charged and credited
        // twice. An entry of zero adds nothing to the price or the stock.
        spendCores(call.me(), amounts[index] * Medals[kind].price);
        call.me().medals[kind] += amounts[index];
        recordDeed(call.world, call.me(), Deed::BoughtMedals, Medals[kind].id, amounts[index]);
    }
    return true;
}

Value donate(Call& call)
{
    Commander& me = call.me();
    Legion& legion = legionOf(call.world, me);
    const std::size_t kind = medalKind(call.integer(1));
    const Count amount = call.amount(2);
    // Has to come before the subtraction, which would otherwise take the commander's stock below
    // zero.
    require(amount <= me.medals[kind], "您没有这么多勋章！");
    me.medals[kind] -= amount;
    legion.medals[kind] += amount;
    // The same points count twice: towards what the member has donated and towards the battle
    // score. Three medals worth 10 points each would add 30 to both.
    me.membership.donated += amount * Medals[kind].points;
    me.battleScore += amount * Medals[kind].points;
    writeLog(call.world, legion, concat(me.name, " 捐献了 ", amount, " 枚", MedalNames[kind]));
    recordDeed(call.world, me, Deed::Donated, Medals[kind].id, amount);
    return "捐献成功！";
}

Value nextLevel(Call& call)
{
    const Legion& legion = legionOf(call.world, call.me());
    // At the top level the next level is the current one, so the answer repeats the top level's
    // limits and needs instead of asking for a level that does not exist.
    const int next = std::min(legion.level + 1, TopLegionLevel);
    return Value::record({{"member", memberLimit(next)},
                          {"subhead", deputyLimit(next)},
                          {"uprate", legionBonus(next)},
                          {"now", medalRows([&](std::size_t kind) { return legion.medals[kind]; })},
                          {"next", medalRows([&](std::size_t kind) { return medalsForLevel(next, kind); })}});
}

Value raiseLevel(Call& call)
{
    Legion& legion = legionLedBy(call.world, call.me());
    // The level goes up before it is compared, so the top level itself can still be reached. From
    // here on legion.level is the new level, and the medals below are those that nextLevel lists
    // as needed for it.
    require(++legion.level <= TopLegionLevel, "军团已经达到最高等级！");
    // Medals are taken kind by kind, and each kind must suffice by itself. An exact amount is
    // enough: 10 held with 10 needed leaves 0 and passes.
    for (std::size_t kind = 0; kind < Medals.size(); ++kind)
        require((legion.medals[kind] -= medalsForLevel(legion.level, kind)) >= 0, "军团的勋章不足！");
    writeLog(call.world, legion, concat("军团升到了 ", legion.level, " 级"));
    return true;
}

// The names on the left are those the client calls. BuyProp bears another service's prefix but is
// served here, as what it sells are medals.
constexpr Method Table[] = {
    {"leagueService.getLeagueList", listLegions, Method::Query, Method::AnyCommander},
    {"leagueService.queryLeagueList", searchLegions, Method::Query, Method::AnyCommander},
    {"leagueService.getLeagueDetail", legionDetail, Method::Query},
    {"leagueService.getleagueinfo", ownLegion, Method::Query, 0, Method::AsFault},
    {"leagueService.createLeague", foundLegion, Method::Command},
    {"leagueService.changeLeagueExternalInfo", announce<&Legion::description>, Method::Command},
    {"leagueService.changeLeagueInternalInfo", announce<&Legion::manifesto>, Method::Command},
    {"leagueService.changePic", changeEmblem, Method::Command},
    {"leagueService.getMedal", legionMedals, Method::Query},
    {"leagueService.getUserObjects", ownMedals, Method::Query},
    {"propService.BuyProp", buyMedals, Method::Command, 3},
    {"leagueService.devoteLeague", donate, Method::Command, 0, Method::AsFault},
    {"leagueService.getLeagueRise", nextLevel, Method::Query},
    {"leagueService.riseLeague", raiseLevel, Method::Command},
};

} // namespace

Methods legionMethods()
{
    return Table;
}

} // namespace quarn::sandbox
