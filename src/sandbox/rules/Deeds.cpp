/*
 * Adds each deed to the commander's lifetime tally, the current day's and, if a lesson is open,
 * that lesson's, and turns some deeds into news. Commanders who are not players leave no record.
 */
#include "sandbox/rules/Deeds.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t MaxNews = 30;

/// The deeds that friends hear of.
constexpr std::pair<Deed, const char*> Headlines[] = {
    {Deed::Researched, "完成了一项新的研究。"}, {Deed::Refitted, "改造了一型部队。"},
    {Deed::WonBattle, "打了一场胜仗。"},        {Deed::Excavated, "参加了一次考古发掘。"},
    {Deed::JoinedLegion, "加入了军团。"},       {Deed::MadeFriend, "结识了一位新朋友。"},
};

} // namespace

void recordDeed(World& world, Commander& commander, Deed deed, int subject, Count count)
{
    if (!commander.isPlayer())
        return;
    commander.deeds[deed][subject] += count;
    today(world, commander).deeds[deed][subject] += count;
    if (commander.lesson.isOpen)
        commander.lesson.deeds[deed][subject] += count;
    for (const auto& [newsworthy, headline] : Headlines) {
        if (deed == newsworthy)
            commander.news.push_back({world.now, headline});
    }
    keepNewest(commander.news, MaxNews);
}

// Without a subject the counts of all subjects are summed; a deed not in the tally gives 0.
Count timesDone(const Tally& tally, Deed deed, std::optional<int> subject)
{
    Count times = 0;
    if (const auto found = tally.find(deed); found != tally.end()) {
        for (const auto& [doneTo, count] : found->second)
            times += !subject || doneTo == *subject ? count : 0;
    }
    return times;
}

// The day turns over lazily: the first access on a new day replaces the whole record. Read the
// counters through here, or yesterday's may still stand.
Today& today(const World& world, Commander& commander)
{
    if (commander.today.day != dayOf(world.now))
        commander.today = {.day = dayOf(world.now)};
    return commander.today;
}

} // namespace quarn::sandbox
