/*
 * Holds the tables of tutorial tasks, daily goals, daily gifts and achievements. Small helpers
 * build the goals, each pairing a function that measures progress with the number it must reach.
 * Some measure deeds from the tally that the caller passes in, others look at the commander and
 * the world as they are now. The tables are built on the first call and shared from then on, so
 * the goals hold no state of any one commander.
 */
#include "sandbox/rules/TaskTables.h"

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Standing.h"

namespace quarn::sandbox {

using namespace gamedata;
using Kind = Mission::Kind;

namespace {

// Counts a deed whatever it was done to, so building 20 defences may mix the kinds. The lambda
// copies `deed`, because the goal outlives this call in a static table.
Goal did(Deed deed, Count times)
{
    return {[=](World&, const Commander&, const Tally& tally) { return timesDone(tally, deed); }, times};
}

// Counts a deed for one subject only, such as one ship or one kind of mission. Ships, guards and
// mission kinds are all turned into plain numbers, so a subject has meaning only together with its
// deed: the same number may stand for a ship under one and a mission under another.
Goal did(Deed deed, auto subject, Count times)
{
    return {
        [=](World&, const Commander&, const Tally& tally) { return timesDone(tally, deed, static_cast<int>(subject)); },
        times};
}

/// On any planet.
Goal level(BuildingID building, int least)
{
    // Takes the best single planet, not a sum: metal mines at 3 and 5 count as 5. Without planets
    // the progress is 0. Since it reads the present levels, a building raised before the task came
    // up counts at once.
    const auto highest = [=](World& world, const Commander& commander, const Tally&) {
        int level = 0;
        for (const Planet* planet : world.planetsOf(commander.name))
            level = std::max(level, planet->buildings[building]);
        return level;
    };
    return {highest, least};
}

// Techs belong to the commander, so no planets need to be searched.
Goal level(TechID tech, int least)
{
    return {[=](World&, const Commander& commander, const Tally&) { return commander.techs[tech]; }, least};
}

// Counts the home as well, so `planets(2)` is met by the first colony.
Goal planets(int least)
{
    return {[](World& world, const Commander& commander, const Tally&) {
                return std::ssize(world.planetsOf(commander.name));
            },
            least};
}

// `militaryRank` is one less than the number of thresholds reached, so `rank(14)` needs fifteen of
// them.
Goal rank(int least)
{
    return {[](World&, const Commander& commander, const Tally&) { return militaryRank(commander); }, least};
}

// A place gets better as it gets smaller, but progress must grow toward its target. The comparison
// therefore turns it into 0 or 1, with 1 as the number to reach.
Goal firstPlace()
{
    return {[](World& world, const Commander& commander, const Tally&) { return rankingPlace(world, commander) == 1; },
            1};
}

// Progress is the number of parts that are met, and the target is how many there are. With two of
// three storages at level 4 it stands at 2 of 3. A part that is nearly done adds nothing. The
// lambda keeps its own copy of the goals, as the argument is gone after the call.
Goal all(std::vector<Goal> goals)
{
    const auto met = [=](World& world, const Commander& commander, const Tally& tally) {
        return std::ranges::count_if(goals, [&](const Goal& goal) { return goal.isMet(world, commander, tally); });
    };
    return {met, std::ssize(goals)};
}

} // namespace

// clang-format off
const std::map<int, Task>& tutorialTasks()
{
    // A mission counts when it sets out, and takes every ship along, so the reward before one brings the ships for it.
    static const std::map<int, Task> tasks = {
        {0, {level(Building_Shipyard, 3), {.resources = {3000, 2000, 1000}}}},
        {1, {level(Tech_energy, 2), {.cores = 50}}},
        {2, {did(Deed::BuiltShips, Fleet_LightFighter, 1), {.ships = {{Fleet_LightFighter, 20}}}}},
        {3, {did(Deed::SentMission, Kind::Attack, 1),
              {.resources = {5000, 3000, 0}, .ships = {{Fleet_Recycler, 1}}}}},
        {4, {did(Deed::SentMission, Kind::Recycle, 1), {.ships = {{Fleet_LightFighter, 40}}}}},
        {5, {did(Deed::SentMission, Kind::Raid, 1), {.shards = 2000, .ships = {{Fleet_LightFighter, 30}}}}},
        {6, {did(Deed::SentMission, Kind::Expedition, 1), {.cores = 100}}},
        {7, {level(Building_Metal, 2), {.resources = {4000, 0, 0}}}},
        {8, {level(Building_Crystal, 2), {.resources = {0, 4000, 0}}}},
        {9, {level(Building_HH, 2), {.resources = {0, 0, 4000}}}},
        {10, {level(Tech_explore, 2), {.giftMoney = 100}}},
        {11, {level(Building_RobotFactory, 2), {.resources = {3000, 2000, 1000}}}},
        {12, {level(Building_MetalStorage, 4), {.resources = {6000, 0, 0}}}},
        {13, {level(Building_CrystalStorage, 4), {.resources = {0, 6000, 0}}}},
        {14, {level(Building_SolarPlant, 3), {.cores = 50}}},
        {15, {level(Building_HHTank, 4), {.resources = {0, 0, 6000}}}},
        {16, {level(Tech_explore, 3), {.giftMoney = 100}}},
        {17, {did(Deed::BuiltShips, Fleet_LightFighter, 50), {.resources = {5000, 2000, 0}}}},
        {18, {did(Deed::BuiltShips, Fleet_LightFighter, 50), {.cores = 100}}},
        {19, {level(Tech_microwave, 1), {.resources = {2000, 3000, 1000}}}},
        {20, {level(Building_ResearchLab, 4), {.shards = 2000}}},
        {21, {level(Building_Shipyard, 4), {.resources = {4000, 3000, 1000}}}},
        {22, {level(Tech_armor, 1), {.giftMoney = 100}}},
        {23, {did(Deed::BuiltShips, Fleet_Probe, 10), {.resources = {0, 3000, 1000}}}},
        {24, {did(Deed::SentMission, Kind::Probe, 1), {.cores = 50}}},
        {25, {did(Deed::BuiltDefences, Guard_RocketLauncher, 10), {.resources = {5000, 0, 0}}}},
        {26, {did(Deed::BuiltDefences, Guard_LightLaser, 10), {.resources = {4000, 3000, 0}}}},
        {27, {level(Building_Alliance, 2), {.medals = 3}}},
        {28, {level(Tech_superSpace, 2), {.shards = 3000}}},
        {29, {did(Deed::Refitted, Fleet_LightFighter, 1), {.ships = {{Fleet_LightFighter, 30}}}}},
        {30, {did(Deed::SentMission, Kind::Attack, 1), {.ships = {{Fleet_ColonyShip, 1}}}}},
        {31, {did(Deed::SentMission, Kind::Colonise, 1), {.cores = 500, .giftMoney = 500}}},

        {33, {did(Deed::ClaimedGift, 1), {.cores = 100}}},
        {34, {level(Building_RobotFactory, 2), {.resources = {3000, 2000, 1000}}}},
        {35, {did(Deed::BuiltShips, Fleet_LightFighter, 1), {.ships = {{Fleet_LightFighter, 20}, {Fleet_Probe, 2}}}}},
        {36, {did(Deed::SentMission, Kind::Probe, 1), {.ships = {{Fleet_LightFighter, 20}}}}},
        {37, {did(Deed::SentMission, Kind::Attack, 1),
              {.resources = {5000, 3000, 0}, .ships = {{Fleet_Recycler, 1}}}}},
        {38, {did(Deed::SentMission, Kind::Recycle, 1), {.resources = {5000, 3000, 2000}}}},
        {39, {all({level(Building_Metal, 3), level(Building_Crystal, 3), level(Building_HH, 3)}),
              {.resources = {8000, 6000, 4000}}}},
        {40, {all({level(Building_MetalStorage, 4), level(Building_CrystalStorage, 4), level(Building_HHTank, 4)}),
              {.resources = {20'000, 15'000, 10'000}}}},
        {41, {all({level(Building_Alliance, 3), level(Tech_superSpace, 3)}),
              {.medals = 3, .ships = {{Fleet_ColonyShip, 1}}}}},
        {42, {did(Deed::SentMission, Kind::Colonise, 1), {.cores = 500, .giftMoney = 500}}},
    };
    // The keys have a gap: 31 is followed by 33, so code that steps from one task to the next
    // can't simply add 1. When moving entries, keep a reward ahead of the mission that uses it:
    // task 30 gives the colony ship that task 31 sends out, and task 41 does the same for task 42.
    return tasks;
}

const std::vector<Goal>& dailyTasks()
{
    // These goals carry no reward of their own; the rewards are in `dailyGifts`. Building,
    // research, ships and defences count here when they are ordered, unlike in the achievements,
    // so work that takes longer than a day still helps. An entry has no number but its position,
    // so inserting one in the middle shifts those after it.
    static const std::vector<Goal> goals = {
        did(Deed::SentMission, Kind::Attack, 1),
        did(Deed::SentMission, Kind::Probe, 3),
        did(Deed::SentMission, Kind::Raid, 2),
        did(Deed::SentMission, Kind::Recycle, 1),
        did(Deed::SentMission, Kind::Expedition, 1),
        did(Deed::OrderedBuilding, 3),
        did(Deed::OrderedResearch, 1),
        did(Deed::OrderedShips, 20),
        did(Deed::OrderedDefences, 10),
        did(Deed::Chatted, 1),
        did(Deed::BoughtResources, 1),
        did(Deed::Exchanged, 1),
    };
    return goals;
}

const std::vector<DailyGift>& dailyGifts()
{
    // Listed by rising threshold, and a new gift should keep to that order.
    static const std::vector<DailyGift> gifts = {
        {20, {.resources = {10'000, 8000, 4000}}},
        {40, {.shards = 3000}},
        {60, {.giftMoney = 200}},
        {100, {.cores = 200, .medals = 2}},
    };
    return gifts;
}

const std::vector<Task>& achievements()
{
    // Missions count here when completed or won, not when sent out as in the tutorial, so a lost
    // raid doesn't help toward the twenty. Entries are told apart by position alone; adding new
    // ones at the end leaves the earlier positions as they are. The goals for rank and first place
    // follow the present standing, so their progress can fall again when others overtake the
    // commander.
    static const std::vector<Task> tasks = {
        {level(Building_Metal, 5), {.resources = {20'000, 0, 0}}},
        {level(Building_Crystal, 5), {.resources = {0, 15'000, 0}}},
        {level(Building_HH, 5), {.resources = {0, 0, 10'000}}},
        {level(Building_SolarPlant, 5), {.giftMoney = 100}},
        {did(Deed::Built, 20), {.cores = 100}},
        {did(Deed::Researched, 5), {.cores = 100}},
        {did(Deed::BuiltShips, 1), {.giftMoney = 50}},
        {did(Deed::BuiltDefences, 20), {.giftMoney = 100}},
        {did(Deed::CompletedMission, Kind::Probe, 1), {.shards = 1000}},
        {did(Deed::WonBattle, Kind::Attack, 1), {.shards = 2000}},
        {did(Deed::CompletedMission, Kind::Transport, 1), {.giftMoney = 100}},
        {did(Deed::CompletedMission, Kind::Recycle, 1), {.shards = 1000}},
        {planets(2), {.cores = 200}},
        {did(Deed::MadeFriend, 1), {.giftMoney = 100}},
        {did(Deed::JoinedLegion, 1), {.medals = 5}},
        {did(Deed::WonBattle, Kind::Raid, 20), {.shards = 20'000}},
        {did(Deed::BuiltShips, 5000), {.cores = 500}},
        {did(Deed::BuiltShips, Fleet_Battleship, 10), {.cores = 800}},
        {did(Deed::BuiltShips, Fleet_Deathstar, 1), {.cores = 2000}},
        {did(Deed::BuiltDefences, 1000), {.giftMoney = 1000}},
        {did(Deed::WonBattle, Kind::NebulaAttack, 1), {.medals = 20}},
        {did(Deed::EarnedReputation, 10'000), {.shards = 30'000}},
        {did(Deed::Traded, 10), {.giftMoney = 1000}},
        {did(Deed::Excavated, 20), {.shards = 30'000}},
        {did(Deed::Composed, 50), {.cores = 500}},
        {did(Deed::Donated, 100), {.cores = 800}},
        {did(Deed::CompletedMission, Kind::Expedition, 20), {.shards = 20'000}},
        {planets(5), {.cores = 1500}},
        {rank(14), {.medals = 50}},
        {firstPlace(), {.cores = 5000}},
    };
    return tasks;
}
// clang-format on

} // namespace quarn::sandbox
