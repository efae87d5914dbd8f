/*
 * Checks the daily list, the achievements and the task detail screen. Most tests give the gateway
 * an answer, open the screen by menu or by sending its notification, and read the outcome from
 * clip frames, button states and texts. Others let the sandbox answer and earn progress by real
 * orders. Where the calls matter, the record is emptied first with calls(), so that commands()
 * lists just those of the step under test.
 */
#include "game/model/core/Constants.h"
#include "game/model/core/Task.h"
#include "play/GameTest.h"
#include "runtime/display/MovieClip.h"
#include "sandbox/rules/TaskTables.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskScreensTest : public GameTest {
protected:
    // These screens show a state by the frame a clip stands on, so most checks compare frame
    // numbers.
    int frameOf(std::string_view path) const { return as<MovieClip>(&find(path))->currentFrame(); }

    /// Scrolls the daily list to a task and taps its shortcut.
    void tapShortcut(int id)
    {
        // Swipes towards the top of the list for the first six tasks and towards the end for the
        // rest, so the row is in view wherever the list stood before. The tap then lands at x 555,
        // level with the centre of the task's description.
        swipe("Daily_MC/list", 0, id < 6 ? 560 : -560);
        tap({555, find("=" + Task::getDaily().at(id)->getDescription()).getBounds(nullptr).center().y});
    }
};

TEST_F(TaskScreensTest, DailyShowsTheDaysProgress)
{
    enterGame();
    // Percent, reward status, expected frame, and whether the gift button is enabled. The frame
    // follows the percentage: 19 is still frame 1 and 20 is frame 2, and 99 is still frame 4 while
    // 100 is frame 5. The button goes by the status and is disabled only at 4, so it can be tapped
    // even at 0 percent.
    const std::tuple<int, int, int, bool> days[] = {{0, 0, 1, true},   {19, 0, 1, true}, {20, 0, 2, true},
                                                    {40, 1, 3, true},  {60, 3, 4, true}, {99, 3, 4, true},
                                                    {100, 4, 5, false}};
    for (const auto& [percent, status, frame, canClaim] : days) {
        gateway.answer("getTaskDailyInfo", json(concat("{'detail':['5/5','4/5','6/5'],'precent':", percent,
                                                       ",'rewardstatus':", status, '}')));
        send(Constants::DO_DAILY);
        EXPECT_EQ(frameOf("progress"), frame) << percent;
        EXPECT_EQ(text("comTxt"), concat(percent, '%'));
        EXPECT_EQ(isEnabled("rewardBtn"), canClaim);
    }
    // The counts were 5/5, 4/5 and 6/5. Only the middle row is short of its goal and keeps its
    // shortcut; a count above the goal is finished too.
    EXPECT_EQ(text("Daily_CellMC[1]/numTxt"), "4/5");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(has(concat("Daily_CellMC[", row, "]/doBtn")), row == 1);
        EXPECT_EQ(has(concat("Daily_CellMC[", row, "]/finishTxt")), row != 1);
    }

    // A text in place of the record is an error message. Showing it must also end the busy state,
    // or the screen would stay locked.
    gateway.answer("getTaskDailyInfo", "维护中");
    send(Constants::DO_DAILY);
    EXPECT_EQ(confirm(), "维护中");
    EXPECT_FALSE(isBusy());
}

TEST_F(TaskScreensTest, DailyShortcutsLeadToWhereEachTaskIsDone)
{
    enterGame();
    // The position in this list is the number of the daily task, so the order matters.
    const char* places[] = {"Map_MC",
                            "Map_MC",
                            "Nebula_MC",
                            "Map_MC",
                            "Map_MC",
                            "console/=机器人工厂",
                            "console/=微波技术",
                            "console/=护卫舰",
                            "console/=火箭发射台",
                            "ChatMC",
                            "StarDetailInfo_MC",
                            "Market_MC"};
    // Starts on the last of the tabs used here, so that shortcuts to other tabs have to switch by
    // themselves.
    tap("console/tab3");
    for (int id = 0; const char* place : places) {
        // Shortcuts to the console close the daily list, so it is opened again from the menu. The
        // other places lie on top of it, and Back returns to it.
        if (isOnMainScreen())
            openMenu("每日");
        tapShortcut(id++);
        // The counter has already moved on in the tap above, hence the minus one in the message.
        ASSERT_TRUE(has(place)) << id - 1;
        if (!isOnMainScreen()) {
            key(Key::Back);
            EXPECT_TRUE(has("Daily_MC"));
        }
    }
}

TEST_F(TaskScreensTest, DailyTasksDoneEarnTheirGift)
{
    enterGame();
    openMenu("每日");
    // With too little done the button answers with a text that names the 20% needed.
    tap("rewardBtn");
    EXPECT_THAT(confirm(), HasSubstr("20%"));
    key(Key::Back);

    // Research, twenty ships and twenty launchers bring the day to 25%, just past that first mark.
    openFacility(1, "微波技术");
    tap("updateBtn");
    for (const auto& [tab, unit] : {std::pair{2, "护卫舰"}, {3, "火箭发射台"}}) {
        openFacility(tab, unit);
        fill("inputTxt", "20");
        tap("buildBtn");
    }
    openMenu("每日");
    EXPECT_EQ(text("comTxt"), "25%");
    swipe("Daily_MC/list", 0, -560);
    expectFinished("daily");
    calls();
    tap("rewardBtn");
    EXPECT_THAT(confirm(), HasSubstr("领取成功"));
    // A claim is followed by a fresh reading of the day, so the screen shows what the server now
    // says.
    EXPECT_THAT(commands(), ElementsAre(call("loginService.getTaskDailyReward", Commander),
                                        call("loginService.getTaskDailyInfo", Commander)));
}

TEST_F(TaskScreensTest, AchievementsLightUpByGroupAndExplainThemselves)
{
    enterGame();
    // The first load fails, so the icons have no data behind them and a tap must not open a tip.
    gateway.answer("GetUserTask", "维护中");
    openMenu("成就");
    EXPECT_EQ(confirm(), "维护中");
    tap("c0/a0");
    EXPECT_FALSE(has("tip")) << "before the first answer";
    key(Key::Back);

    // Takes the prepared refusal away, so that the sandbox answers for itself again.
    gateway.forget("GetUserTask");
    openMenu("成就");
    EXPECT_EQ(frameOf("c0/a0"), 2);
    EXPECT_EQ(frameOf("c0/a14"), 1);
    EXPECT_FALSE(isEnabled("Achievement_MC/tab1"));
    expectFinished("achievements");
    tap("c0/a0");
    tap("tip/cancelBtn");
    EXPECT_FALSE(has("tip"));

    // Three statuses stand for all thirty icons. With 3, 3 and 0 the last icon of the first tab
    // turns to frame 2, and on the second tab a1 stays on frame 1 while a2 is lit.
    gateway.answer("GetUserTask",
                   json("{'showtype':1,'TASK':[{'TASK_STATUS':3},{'TASK_STATUS':3},{'TASK_STATUS':0}]}"));
    send(Constants::DO_ACHIEVEMENT);
    EXPECT_EQ(frameOf("c0/a14"), 2);
    // Thirty achievements lie on two tabs of fifteen. Number 17 is c1/a2 and its tip stands on
    // frame 18. Each reward is compared with the sandbox's own table, and the audit runs on every
    // tip because their texts differ in length.
    for (int id = 0; id < 30; ++id) {
        if (id == 15)
            tap("Achievement_MC/tab1");
        tap(concat('c', id / 15, "/a", id % 15));
        EXPECT_EQ(frameOf("tip/mc"), id + 1);
        EXPECT_EQ(text("tip/rewardTxt"), sandbox::achievements().at(id).reward.text());
        EXPECT_THAT(audit(), testing::IsEmpty());
    }
    EXPECT_EQ(frameOf("c1/a1"), 1);
    EXPECT_EQ(frameOf("c1/a2"), 2);
    expectFinished("achievement-tip");
    // Leaves with a tip still open, which must not be there when the screen is opened again.
    key(Key::Back);
    openMenu("成就");
    EXPECT_FALSE(has("tip"));
}

TEST_F(TaskScreensTest, TheDetailAcceptsAndClaimsByTheTasksState)
{
    enterGame();
    // Sums both buttons up in one word. If they were shown together the words would run into one,
    // such as "acceptclaim", and match no expected value.
    const auto buttons = [&] {
        return concat(has("acceptBtn") ? "accept" : "", !has("rewardBtn")        ? ""
                                                        : isEnabled("rewardBtn") ? "claim"
                                                                                 : "wait");
    };
    const Ref<Task> task = make<Task>(35, Task::TYPE_NEW);
    // The state 100 comes last on purpose, because the accept button it leaves on the screen is
    // tapped next.
    for (const auto& [state, shown] : {std::pair{0, ""}, {400, ""}, {200, "wait"}, {300, "claim"}, {100, "accept"}}) {
        task->setStateID(state);
        send(Constants::DO_TASKDETAIL, task);
        EXPECT_EQ(buttons(), shown) << state;
    }
    expectFinished("task-detail");
    tap("acceptBtn");
    EXPECT_EQ(confirm(), "当前没有这项任务！");

    // The sandbox has no main line, so its list is empty.
    send(Constants::DO_TASKDETAIL, make<Task>(7, Task::TYPE_ZHUXIAN));
    // No list confirms this accept, so the screen moves on by itself to a claim button that is
    // still disabled.
    gateway.answer("AcceptTask", true);
    tap("acceptBtn");
    EXPECT_EQ(buttons(), "wait");
    EXPECT_FALSE(isBusy());

    send(Constants::DO_TASKDETAIL, make<Task>(8, Task::TYPE_ZHUXIAN));
    // Here the list does hold the task, with status 0, and after the accept the claim button can
    // be used at once.
    gateway.answer("GetUserTask", json("{'TASK':[{'TASK_ID':8,'TASK_STATUS':0}]}"));
    gateway.answer("GetReward", true);
    calls();
    tap("acceptBtn");
    tap("rewardBtn");
    // Task 8 of type 2 is sent as 8, 2 to accept and as 2, 8 to claim.
    EXPECT_THAT(commands(), ElementsAre(call("TaskService.AcceptTask", Commander, 8, 2),
                                        call("TaskService.GetReward", Commander, 2, 8)));
    EXPECT_EQ(buttons(), "");
    EXPECT_EQ(confirm(), "任务奖励领取成功！");
    EXPECT_TRUE(isOnMainScreen());
}

} // namespace
} // namespace quarn::test
