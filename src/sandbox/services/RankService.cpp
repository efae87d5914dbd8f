// The rankings: commanders by total score, by development and by battle, then legions.

#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/rules/Tasks.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

// Builds the pages of four rankings, whole or searched by name. rankingPage reads the ranking and
// the page from the call, then hands Legions to legionPage and the other three to commanderPage.
// These values are the numbers that the client sends, so their order must stay. Both page makers
// work on entries that have their place before the search filters them, so a commander found by
// name keeps the place held among all.
enum Ranking { Total, Development, Battle, Legions };

/// Each is worn by seven military ranks.
constexpr std::array Titles = {"新星", "先锋", "名将", "传奇"};

// Points into the world's commanders and lives only as long as one request needs it.
struct Entry {
    const Commander* commander;
    Count score;
    int place = 0;
};

Value achievementsOf(World& world, const Commander& commander)
{
    const Honours honours = honoursOf(world, commander);
    Value marks = Value::list();
    // Each mark goes out as a list of its own with a single 1 or 0 in it.
    for (const bool isEarned : honours.isEarned)
        marks.push(Value::list({int{isEarned}}));
    return marks.set("showtype", honours.group);
}

Value commanderPage(World& world, Count ranking, std::string_view words, int page)
{
    std::vector<Entry> entries;
    // Whatever is neither Total nor Development is taken for Battle; rankingPage keeps Legions
    // from getting here.
    for (const Commander& c : world.commanders)
        entries.push_back({&c, ranking == Total         ? c.score()
                               : ranking == Development ? c.developmentScore
                                                        : c.battleScore});
    // Highest first. Equal scores keep the order of the world and still get different places, such
    // as 4 and 5, so the order does not change between requests.
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);
    for (int place = 1; Entry & entry : entries)
        entry.place = place++;
    // Must follow the numbering, or the matches of a search would be counted from 1.
    std::erase_if(entries, [&](const Entry& entry) { return !matches(entry.commander->name, words); });

    return pageOf(entries, page, [&](const Entry& entry) {
        const Commander& commander = *entry.commander;
        // Everybody has a title, or the client would take the end of a name like "甲(乙)" for one.
        const char* title = Titles.at(static_cast<std::size_t>(militaryRank(commander) / 7));
        return Value::record({{"rank", entry.place},
                              {"name", concat(commander.name, '(', title, ')')},
                              {"ico", commander.portraitPath()},
                              {"score", entry.score},
                              {"league", world.legionNameOf(commander)},
                              {"honour", achievementsOf(world, commander)}});
    });
}

Value legionPage(World& world, std::string_view words, int page)
{
    std::vector<RankedLegion> ranking = rankLegions(world);
    // The places come with the entries from rankLegions, so dropping some leaves the others'
    // numbers as they are.
    std::erase_if(ranking, [&](const RankedLegion& entry) { return !matches(entry.legion->name, words); });
    return pageOf(ranking, page, [](const RankedLegion& entry) {
        return Value::record({{"rank", entry.place},
                              {"name", entry.legion->name},
                              {"league", entry.legion->name},
                              {"ico", entry.legion->emblemPath()},
                              {"score", entry.score}});
    });
}

/// The ranking and the page are the arguments from `index` on.
Value rankingPage(Call& call, std::string_view words, int index)
{
    // The bounds confine the number to the enum, so the choice below covers every value that gets
    // through.
    const Count ranking = call.number(index, Total, Legions);
    const int page = call.integer(index + 1);
    return ranking == Legions ? legionPage(call.world, words, page) : commanderPage(call.world, ranking, words, page);
}

Value listRanking(Call& call)
{
    return rankingPage(call, "", 1);
}

Value searchRanking(Call& call)
{
    // The words take the first argument, which moves the ranking and the page one further than in
    // listRanking.
    return rankingPage(call, call.text(1), 2);
}

constexpr Method Table[] = {
    {"loginService.getRank", listRanking, Method::Query},
    {"loginService.searchRank", searchRanking, Method::Query},
};

} // namespace

Methods rankMethods()
{
    return Table;
}

} // namespace quarn::sandbox
