// Tutorial tasks, daily tasks and achievements.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/TaskTables.h"
#include "sandbox/rules/Tasks.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

/// The values are the wire's. The task lines of other types are empty.
enum TaskType { TutorialType = 0, AchievementType = 10 };

Value taskRow(int id, TaskStatus status)
{
    return Value::record({{"TASK_ID", id}, {"TASK_STATUS", static_cast<int>(status)}});
}

// A type other than the two handled here is answered with an empty list and the default group, not
// refused.
Value listTasks(Call& call)
{
    Commander& me = call.me();
    const int type = call.integer(1);
    Value rows = Value::list();
    Honours honours;
    if (type == TutorialType) {
        // Runs before the row is made, so that the status sent already reflects what was provided.
        provideForTutorialTask(call.world, me);
        rows.push(taskRow(tutorialTaskID(me), tutorialStatus(call.world, me)));
    } else if (type == AchievementType) {
        // No method claims an achievement. Should a crash lose this payment, the next look makes it again.
        payAchievements(call.world, me);
        // Read after the payment, so the answer shows the state that the payment leaves behind.
        honours = honoursOf(call.world, me);
        // The ids run on from the first of the group: if a group held 5, group 2 would start at id
        // 10.
        for (int id = honours.group * AchievementGroup; const bool isEarned : honours.isEarned)
            rows.push(taskRow(id++, isEarned ? TaskStatus::Done : TaskStatus::Accepted));
    }
    return Value::record({{"TASK_TYPE", type}, {"TASK", rows}, {"showtype", honours.group}});
}

// The test for a negative id refuses it even if tutorialTaskID() should return that same number.
void checkCurrent(const Call& call, int type, int id)
{
    require(type == TutorialType && id >= 0 && id == tutorialTaskID(call.me()), "当前没有这项任务！");
}

Value acceptTask(Call& call)
{
    // This method receives the id before the type, while claimTask() receives the type first.
    checkCurrent(call, call.integer(2), call.integer(1));
    call.me().lesson.isAccepted = true;
    return true;
}

Value claimTask(Call& call)
{
    checkCurrent(call, call.integer(1), call.integer(2));
    finishTutorialTask(call.world, call.me());
    return true;
}

Count dailyPercent(Call& call)
{
    const Tally& deeds = today(call.world, call.me()).deeds;
    const auto isMet = [&](const Goal& goal) { return goal.isMet(call.world, call.me(), deeds); };
    // Multiplying first keeps the integer division useful: 2 of 3 goals give 200 / 3 = 66, where 2
    // / 3 would give 0. The list of daily tasks must not be empty, or this divides by zero.
    return 100 * std::ranges::count_if(dailyTasks(), isMet) / std::ssize(dailyTasks());
}

Value listDailyTasks(Call& call)
{
    const Today& day = today(call.world, call.me());
    Value detail = Value::list();
    // Progress is capped at the target, so 7 of 5 reads as 5/5.
    for (const Goal& goal : dailyTasks())
        detail.push(concat(std::min(goal.progress(call.world, call.me(), day.deeds), goal.target), '/', goal.target));
    return Value::record({{"detail", detail}, {"precent", dailyPercent(call)}, {"rewardstatus", day.taskGifts}});
}

Value claimDailyGifts(Call& call)
{
    // A reference into the day's state, so the loop below counts up the stored number itself.
    int& taken = today(call.world, call.me()).taskGifts;
    const std::vector<DailyGift>& gifts = dailyGifts();
    // Must come before the lookups by `taken`, which would otherwise go past the end once the last
    // gift is taken.
    require(taken < std::ssize(gifts), "今天的奖励已经全部领取了！");
    const Count percent = dailyPercent(call);
    require(percent >= gifts.at(taken).percent,
            concat("完成度达到 ", gifts.at(taken).percent, "% 才能领取下一份奖励！"));

    std::vector<std::string> rewards;
    // One call hands out each further gift already reached. With steps of 30, 60 and 100 percent,
    // 66 percent grants two and leaves `taken` at 2. The loop stops at the first step not reached,
    // so the gifts must be in rising order.
    for (; taken < std::ssize(gifts) && percent >= gifts.at(taken).percent; ++taken) {
        grant(call.world, call.world.homeOf(call.me().name), gifts.at(taken).reward);
        rewards.push_back(gifts.at(taken).reward.text());
    }
    return concat("领取成功！获得", join(rewards, "、"), "。");
}

constexpr Method Table[] = {
    {"TaskService.GetUserTask", listTasks, Method::Query},
    {"TaskService.AcceptTask", acceptTask, Method::Command},
    {"TaskService.GetReward", claimTask, Method::Command},
    {"loginService.getTaskDailyInfo", listDailyTasks, Method::Query},
    {"loginService.getTaskDailyReward", claimDailyGifts, Method::Command},
};

} // namespace

Methods taskMethods()
{
    return Table;
}

} // namespace quarn::sandbox
