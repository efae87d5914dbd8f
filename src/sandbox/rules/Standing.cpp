/*
 * Derives level, rank, place and absence from a commander's score and last visit, storing nothing.
 */
#include "sandbox/rules/Standing.h"

#include "gamedata/Ranks.h"

namespace quarn::sandbox {

int levelOf(const Commander& commander)
{
    int level = 1;
    // Ends because each level needs more than the one before: 0, 200, 700, 1650.
    while (scoreForLevel(level + 1) <= commander.score())
        ++level;
    return level;
}

Count scoreForLevel(int level)
{
    const Count steps = level - 1;
    return 50 * steps * steps * steps + 150 * steps;
}

int militaryRank(const Commander& commander)
{
    const auto isReached = [&](const gamedata::RankRow& rank) { return rank.threshold <= commander.score(); };
    // Gives -1 when not even the lowest threshold is reached.
    return static_cast<int>(std::ranges::count_if(gamedata::ranks(), isReached)) - 1;
}

int rankingPlace(const World& world, const Commander& commander)
{
    int place = 1;
    // On equal scores the lower id ranks higher, so no two share a place.
    for (const Commander& other : world.commanders)
        place += other.score() > commander.score() || (other.score() == commander.score() && other.id < commander.id);
    return place;
}

int absenceBand(const World& world, const Commander& commander)
{
    // Neighbours keep their habits however old the world grows.
    if (!commander.isPlayer())
        return std::max(0, commander.id % 7 - 3);
    const Time absence = world.now - commander.seenAt;
    // Each limit passed adds one: four days make 2, and exactly one day still makes 0.
    return (absence > Day) + (absence > 3 * Day) + (absence > 7 * Day);
}

} // namespace quarn::sandbox
