#include "sandbox/rules/Tasks.h"

#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Post.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/rules/TaskTables.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

constexpr int FirstOfLongChain = 0;
constexpr int FirstOfShortChain = 33;
constexpr int SalvageTasks[] = {4, 38};

/// With these no task waits for a requirement, and no checklist grows tedious.
constexpr std::pair<BuildingID, int> HeadStart[] = {{Building_ResearchLab, 3},
                                                    {Building_MetalStorage, 3},
                                                    {Building_CrystalStorage, 3},
                                                    {Building_HHTank, 3},
                                                    {Building_Alliance, 1}};

bool isEarned(World& world, const Commander& commander, int id)
{
    if (!commander.isPlayer())
        return id < levelOf(commander);
    return commander.achievements.contains(id) || achievements().at(id).goal.isMet(world, commander, commander.deeds);
}

Honours honoursIn(World& world, const Commander& commander, int group)
{
    Honours honours{group};
    for (int place = 0; place < AchievementGroup; ++place)
        honours.isEarned[place] = isEarned(world, commander, group * AchievementGroup + place);
    return honours;
}

} // namespace

void beginTutorial(World& world, Commander& commander, Tutorial chain)
{
    if (chain == Tutorial::None)
        return;
    commander.lesson = {.isOpen = true, .task = chain == Tutorial::Long ? FirstOfLongChain : FirstOfShortChain};
    for (const auto& [building, level] : HeadStart)
        world.homeOf(commander.name).buildings[building] = level;
    commander.techs[Tech_superSpace] = 1;
}

int tutorialTaskID(const Commander& commander)
{
    const Lesson& lesson = commander.lesson;
    return lesson.isOpen && tutorialTasks().contains(lesson.task) ? lesson.task : -1;
}

TaskStatus tutorialStatus(World& world, const Commander& commander)
{
    const int id = tutorialTaskID(commander);
    if (id < 0)
        return TaskStatus::Rewarded;
    if (tutorialTasks().at(id).goal.isMet(world, commander, commander.lesson.deeds))
        return TaskStatus::Done;
    return commander.lesson.isAccepted ? TaskStatus::Accepted : TaskStatus::Offered;
}

void provideForTutorialTask(World& world, const Commander& commander)
{
    if (std::ranges::count(SalvageTasks, tutorialTaskID(commander)) == 0
        || tutorialStatus(world, commander) == TaskStatus::Done)
        return;
    const Place& home = world.homeOf(commander.name).place;
    if (Planet* npc = world.findPlanet({home.x, home.y, NpcSlot}); npc && npc->ruins.total() == 0)
        npc->ruins = npcPlanet(world, npc->place).ruins;
}

void finishTutorialTask(World& world, Commander& commander)
{
    require(tutorialStatus(world, commander) == TaskStatus::Done, "这项任务还没有完成！");
    const int id = commander.lesson.task;
    grant(world, world.homeOf(commander.name), tutorialTasks().at(id).reward);
    commander.lesson = {.isOpen = tutorialTasks().contains(id + 1), .task = id + 1};
}

Honours honoursOf(World& world, const Commander& commander)
{
    const Honours first = honoursIn(world, commander, 0);
    return std::ranges::count(first.isEarned, false) > 0 ? first : honoursIn(world, commander, 1);
}

void payAchievements(World& world, Commander& commander)
{
    std::vector<std::string> rewards;
    const int reach = (honoursOf(world, commander).group + 1) * AchievementGroup;
    for (int id = 0; id < reach; ++id) {
        if (isEarned(world, commander, id) && commander.achievements.insert(id).second) {
            grant(world, world.homeOf(commander.name), achievements().at(id).reward);
            rewards.push_back(achievements().at(id).reward.text());
        }
    }
    if (!rewards.empty()) {
        notify(world, commander, "成就奖励",
               concat("恭喜您达成 ", rewards.size(), " 项新成就！奖励已经发放：", join(rewards, "、"), "。"));
    }
}

} // namespace quarn::sandbox
