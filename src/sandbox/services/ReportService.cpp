// One's own reports, and those that friends share.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/ReportRows.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

/// A neighbour's reports are made up when asked for. Their ids lie above all others, and tell whose and which they are.
constexpr int FirstMadeUpId = 1'000'000'000;
// Also the factor in the ids, so an index must stay below it. Owner 7 and index 5 give
// 1,000,000,000 + 7 * 12 + 5 = 1,000,000,089, and fetch gets the index back as 89 % 12 = 5.
constexpr int MadeUpPerNeighbour = 12;

/// A shared report that need not exist yet.
struct Shared {
    const Commander* owner;
    int id;
    Time time;
};

// Adds an entry for each report that the owner has shared and, unless the owner is a player,
// twelve more for raids that are made up later. Those need only an id and a time here, which is
// enough to sort them.
void addShared(const World& world, const Commander& owner, std::vector<Shared>& shared)
{
    for (const Report& report : owner.reports) {
        if (report.isShared)
            shared.push_back({&owner, report.id, report.time});
    }
    for (int index = 0; !owner.isPlayer() && index < MadeUpPerNeighbour; ++index)
        shared.push_back({&owner, FirstMadeUpId + owner.id * MadeUpPerNeighbour + index, pastRaidTime(world, index)});
}

std::vector<Shared> sharedByFriends(Call& call)
{
    std::vector<Shared> shared;
    for (const auto& [name, closeness] : call.me().friends)
        addShared(call.world, call.world.commander(name), shared);
    return shared;
}

// Returns a copy in either case, so changes to it do not reach the owner's report.
Report fetch(World& world, const Shared& shared)
{
    if (shared.owner->isPlayer())
        return *findBy(shared.owner->reports, &Report::id, shared.id);
    Report report = pastRaid(world, *shared.owner, (shared.id - FirstMadeUpId) % MadeUpPerNeighbour);
    // Takes the id from the list, so that the client can ask for the same report again.
    report.id = shared.id;
    report.isShared = true;
    return report;
}

Value sharedPage(World& world, std::vector<Shared> shared, int page)
{
    // Newest first, across all owners together.
    std::ranges::stable_sort(shared, std::greater(), &Shared::time);
    return wrapped("message", pageOf(shared, page, [&](const Shared& entry) {
                       // Runs only for the rows of the page asked for: five neighbours make 60
                       // entries, of which at most ten are built.
                       const Report report = fetch(world, entry);
                       return Value::record({{"ID", report.id},
                                             {"type", report.letter},
                                             {"title", report.title},
                                             {"time", timeText(report.time)},
                                             {"fromUser", report.fromUser},
                                             {"fromPlace", report.from.text()},
                                             {"toUser", report.toUser},
                                             {"toPlace", report.to.text()}});
                   }));
}

Value listAllShared(Call& call)
{
    return sharedPage(call.world, sharedByFriends(call), call.integer(1));
}

Value listOnesShared(Call& call)
{
    std::vector<Shared> shared;
    addShared(call.world, call.friendOrSuitor(1), shared);
    return sharedPage(call.world, std::move(shared), call.integer(2));
}

Value listReports(Call& call)
{
    const auto category = static_cast<Report::Category>(call.integer(2));
    // The selected reports are pointers into the commander's own list, and reversed puts those
    // stored last on top.
    const auto reports = select(call.me().reports, [&](const Report& report) { return report.category == category; });
    return pageOf(reversed(reports), call.integer(1), [](const Report* report) { return reportRow(*report); });
}

Value detailOf(const Report& report)
{
    return Value::record({{"title", report.title},
                          {"type", report.letter},
                          {"time", timeText(report.time)},
                          {"IsAlliance", report.isShared ? "1" : "0"},
                          {"detail", report.detail}});
}

Value readReport(Call& call)
{
    // One's own reports come first, and reading one marks it as read, which changes the world.
    if (Report* own = findBy(call.me().reports, &Report::id, call.integer(1))) {
        own->isRead = true;
        return detailOf(*own);
    }
    // Rebuilt from the friends' shared entries, so an id that no friend shares is refused here.
    const std::vector<Shared> shared = sharedByFriends(call);
    return detailOf(fetch(call.world, required(findBy(shared, &Shared::id, call.integer(1)), "这份战报已经不存在！")));
}

Value deleteReports(Call& call)
{
    const std::vector<Count> ids = call.numbers(1, "|");
    // The number of erased reports serves as the condition: 0 is refused, but with three ids of
    // which one matches, that one goes and the others are ignored.
    require(std::erase_if(call.me().reports, [&](const Report& report) { return std::ranges::count(ids, report.id); }),
            "这份战报已经不存在！");
    return true;
}

Value share(Call& call)
{
    Report& report = required(findBy(call.me().reports, &Report::id, call.integer(1)), "只能分享自己的战报！");
    // Stands before the exchange below, which would otherwise already have set the flag.
    require(report.category != Report::Category::Nebula, "星云战报不能分享！");
    // Sets the flag and tests its old value in one step, so the deed is recorded just once for a
    // report.
    require(!std::exchange(report.isShared, true), "这份战报已经分享过了！");
    recordDeed(call.world, call.me(), Deed::SharedReport);
    return true;
}

constexpr Method Table[] = {
    {"messageService.getMessageRow", listReports, Method::Query},
    {"messageService.getMessageDetail", readReport, Method::Command},
    {"messageService.DelMessage", deleteReports, Method::Command},
    {"messageService.shareMessage", share, Method::Command},
    {"leagueService.getFriendMessageRow", listAllShared, Method::Query},
    {"leagueService.getOneFriendMessageRow", listOnesShared, Method::Query},
};

} // namespace

Methods reportMethods()
{
    return Table;
}

} // namespace quarn::sandbox
