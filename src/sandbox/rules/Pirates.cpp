/*
 * Works out everything about a pirate lair from its place alone, so the same place gives the same
 * name, chief and fleet each time. `pastRaid` puts these into a real `Fight` and turns the outcome
 * into a report.
 */
#include "sandbox/rules/Pirates.h"

#include "sandbox/rules/Travel.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr const char* Bands[] = {"拾荒帮", "锈钩帮", "灰鼠团",   "秃鹫团",   "黑帆会",
                                 "毒蝎会", "血牙团", "幽灵舰队", "骷髅军团", "深渊王庭"};
constexpr const char* Haunts[LairsPerPage] = {"哨站", "营地", "船坞", "要塞", "老巢"};

} // namespace

Place lairPlace(int page, int index)
{
    return {0, page + index, index + 1};
}

// Undoes `lairPlace`: y less z - 1 is the page, which must lie from 0 to 13. Page 2, index 3 is
// {0, 5, 4}, and 5 - 3 gives 2 again.
bool isLair(const Place& place)
{
    if (place.x != 0 || place.z < 1 || place.z > LairsPerPage)
        return false;
    return place.y >= place.z - 1 && place.y < place.z - 1 + NebulaPages;
}

std::string lairName(const Place& place)
{
    return concat(Bands[place.y % std::ssize(Bands)], Haunts[place.z - 1]);
}

int nationAt(const Place& place)
{
    return 1 + place.y % 2;
}

Commander lairChief(const Place& place)
{
    Commander chief{.name = lairName(place)};
    chief.techs.fill(place.y / 2);
    return chief;
}

// Grade 4 has 200 light and 32 heavy fighters; grade 8 has 648, 256 and 64 battleships.
Units lairFleet(const Place& place)
{
    const Count grade = place.y;
    Units fleet = {{Fleet_LightFighter, 8 * (grade + 1) * (grade + 1)}};
    if (grade >= 3)
        fleet[Fleet_HeavyFighter] = grade * grade * grade / 2;
    if (grade >= 8)
        fleet[Fleet_Battleship] = grade * grade * grade / 8;
    return fleet;
}

Report pastRaid(World& world, const Commander& commander, int index)
{
    // Two raids in three go to strength 1, the third to strength 2.
    const Place lair = lairPlace(0, 1 + index % 3 / 2);
    const Commander chief = lairChief(lair);
    Fight fight{.attackers = {{&commander, world.homeOf(commander.name).place, {{Fleet_LightFighter, 45 + 2 * index}}}},
                .defenders = {{&chief, lair, lairFleet(lair)}}};
    fight.resolve(world);
    if (fight.winner == Fight::Winner::Attackers)
        fight.loot = {90, 60, 30};
    const MissionRule& rule = ruleOf(Mission::Kind::Raid);
    Report report = fight.reportFor(fight.attackers[0], rule.letter, rule.name);
    report.time = pastRaidTime(world, index);
    return report;
}

Time pastRaidTime(const World& world, int index)
{
    // Counts back from the start of the day, so the time holds until midnight; index 0 is 3:17:17
    // before it.
    return world.now / Day * Day - (index + 1) * 11'837 * Second;
}

} // namespace quarn::sandbox
