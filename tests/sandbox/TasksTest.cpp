/*
 * Follows tasks from offer to payment: the tutorial, the daily tasks and the achievements. Each
 * test reads a task's state through remote calls, does what the task wants, and then checks that
 * the reward comes once and not again. Two of them reopen the world from its folder to show that
 * progress is kept there, and one edits the saved world directly between two Tables.
 */
#include "sandbox/Player.h"
#include "sandbox/rules/Galaxy.h"
#include "support/Folders.h"

namespace quarn::sandbox {
namespace {

// Joins the id and status of the first listed task, as in "33:1". In these tests 1 is on offer, 3
// is accepted but not done, and 0 is done with its reward waiting.
std::string lessonOf(Player& player)
{
    const Value row = player.ask("TaskService.GetUserTask", {0})["TASK"][0];
    return concat(row["TASK_ID"].integer(), ':', row["TASK_STATUS"].integer());
}

Value order(Player& player, const char* kind, int id, int amount)
{
    return player.call("fleetService.row", {kind, id, amount, player.home.x, player.home.y, player.home.z});
}

TEST(SandboxTasks, ATutorialTaskIsPaidOnceWhenItIsDoneAndSurvivesARestart)
{
    const test::TempDir folder;
    {
        Table table({.dataDir = folder.path(), .tutorial = Tutorial::Short});
        Player player(table, "甲");
        EXPECT_EQ(lessonOf(player), "33:1");
        // Only the current task can be accepted, not the one after it.
        EXPECT_THAT(player.ask("TaskService.AcceptTask", {34, 0}), Says("没有这项任务"));
        EXPECT_THAT(player.ask("TaskService.AcceptTask", {33, 0}), IsDone());
        EXPECT_EQ(lessonOf(player), "33:3");
        EXPECT_THAT(player.ask("TaskService.GetReward", {0, 33}), Says("还没有完成"));
        // This is the deed that task 33 wants; its effect is looked at only after the restart.
        player.ask("loginService.getDailyReward", {1});
    }
    // No tutorial option is given here, so the task must come from the saved world.
    Table table({.dataDir = folder.path()});
    Player player(table, "甲");
    EXPECT_EQ(lessonOf(player), "33:0");
    const double cores = player.cores();
    EXPECT_THAT(player.ask("TaskService.GetReward", {0, 33}), IsDone());
    EXPECT_THAT(player.ask("TaskService.GetReward", {0, 33}), Says("没有这项任务"));
    EXPECT_EQ(player.cores(), cores + 100);
    EXPECT_EQ(lessonOf(player), "34:1");

    // The code ends the tutorial, which the snapshot shows as task -1.
    player.ask("loginService.duihuan", {"VETERAN"});
    EXPECT_EQ(player.snapshot()["user"]["taskid"], Value(-1));
}

TEST(SandboxTasks, RuinsSweptUpBeforehandAreBackWhenATaskAsksForThem)
{
    const test::TempDir folder;
    const Options options{.dataDir = folder.path(), .tutorial = Tutorial::Short};
    {
        Table table(options);
        Player player(table, "甲");
    }
    {
        // Opened after the first Table has closed and released again by the scope, since the next
        // Table needs the folder. The saved commander is moved to task 38 and the ruins are
        // emptied.
        const WorldFile file(options.dataDir);
        World world = file.load().value();
        world.commander("甲").lesson.task = 38;
        visitPlanet(world, {1, 100, NpcSlot})->ruins = {};
        ASSERT_TRUE(file.save(world));
    }
    Table table(options);
    Player player(table, "甲");
    EXPECT_EQ(lessonOf(player), "38:1");
    const Value npc = player.call("starMapService.getMap", {1, 100, 4, 1, 100, "甲"})[3];
    // Makes sure that index 3 is the intended planet before its ruins are judged.
    EXPECT_EQ(npc["position"], Value("1:100:6"));
    EXPECT_EQ(npc["HasRelic"], Value(1));
}

TEST(SandboxTasks, DailyTasksPayEachGiftOnceAndStartAfreshWithTheDay)
{
    Table table({.veterans = true});
    Player player(table, "甲");
    const auto day = [&] { return player.ask("loginService.getTaskDailyInfo"); };
    order(player, "fleet", 1, 15);
    EXPECT_EQ(day()["detail"][7], Value("15/20"));
    // A second batch is needed because 15 of 20 does not complete the task.
    order(player, "fleet", 1, 15);
    order(player, "guard", 0, 10);
    player.call("techService.tech", {player.name, player.home.x, player.home.y, player.home.z, 11, 0});
    EXPECT_EQ(day()["precent"], Value(25));
    EXPECT_THAT(player.ask("loginService.getTaskDailyReward"), Says("领取成功"));
    // At 25 percent one gift is due; the next one needs 40.
    EXPECT_THAT(player.ask("loginService.getTaskDailyReward"), Says("40%"));
    EXPECT_EQ(player.snapshot()["user"]["iflogin"], Value(0));

    table.now += Day;
    EXPECT_EQ(day()["detail"][7], Value("0/20"));
    EXPECT_EQ(day()["rewardstatus"], Value(0));
    // The first snapshot of a new day reports 1 and the following one 0, so these two lines cannot
    // be swapped or merged.
    EXPECT_EQ(player.snapshot()["user"]["iflogin"], Value(1));
    EXPECT_EQ(player.snapshot()["user"]["iflogin"], Value(0));
}

TEST(SandboxTasks, AnAchievementShowsInTheRankingAndIsPaidOnce)
{
    // The same index finds the achievement in the task list and in the honours of the ranking.
    constexpr int FirstShip = 6;
    Table table;
    Player player(table, "甲");
    const auto status = [&] { return player.ask("TaskService.GetUserTask", {10})["TASK"][FirstShip]["TASK_STATUS"]; };
    const auto giftMoney = [&] { return player.snapshot()["user"]["lijin"].number(); };
    const double before = giftMoney();
    EXPECT_EQ(status(), Value(3));

    order(player, "fleet", 1, 1);
    table.now += Minute;
    EXPECT_EQ(player.ask("loginService.searchRank", {"甲", 0, 0})[0]["honour"][FirstShip][0], Value(1));
    EXPECT_EQ(status(), Value(0));
    EXPECT_EQ(status(), Value(0));
    // Status was read twice since the ship was built, yet the gift money grew by 50 only once.
    EXPECT_EQ(giftMoney(), before + 50);
}

} // namespace
} // namespace quarn::sandbox
