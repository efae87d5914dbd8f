/*
 * Asks the server about tasks and turns its answers into `Task` records. Login and refresh write
 * the two tasks kept here straight from the snapshot; the other methods go through `perform` with
 * a check on the answer, a pair of event names and, in most cases, a reader that makes the event's
 * body. Tutorial tasks and task lines get their states from `stateOf`, daily tasks from their
 * counts, achievements from their place in the shown group.
 */
#include "game/model/TaskProxy.h"

#include "game/lang/LocaleManager.h"
#include "game/model/Answers.h"

#include <set>

namespace quarn {

using namespace answers;

namespace {

/// The server's status numbers.
enum Status { Done = 0, Offered = 1, Rewarded = 2, Accepted = 3 };

/// The status of the daily reward once it has been taken.
constexpr int DailyRewardTaken = 4;

// `Offered` and every number not listed end as `STATE_NODO`, so a further status needs a case of
// its own.
int stateOf(int status)
{
    switch (status) {
    case Accepted:
        return Task::STATE_DOING;
    case Done:
        return Task::STATE_DONE;
    case Rewarded:
        return Task::STATE_ALLDONE;
    default:
        return Task::STATE_NODO;
    }
}

// A missing status counts as `Offered`. `Rewarded` leaves the state that the constructor gave;
// only login can bring it here, since `getNewTask` drops such a task first.
Ref<Task> makeTutorialTask(int id, const Value& status)
{
    const Ref<Task> task = make<Task>(id, Task::TYPE_NEW);
    if (const int number = status.integer(Offered); number != Rewarded)
        task->setStateID(stateOf(number));
    return task;
}

Ref<Task> readCompletedTask(const Value& record, std::string_view idMember)
{
    if (record["hastask"].integer() == 0)
        return nullptr;
    return make<Task>(record[idMember].integer(), record["taskshowtype"].integer());
}

std::vector<Ref<Task>> readTaskLine(int typeID, const Value& reached)
{
    // The closing underscore keeps the types apart: for type 1 the prefix `Task.1_` passes over
    // `Task.12_3`, while `Task.1_7` gives id 7.
    const std::string prefix = concat("Task.", typeID, '_');
    std::set<int> ids;
    for (const std::string& textID : LocaleManager::getStringIDArray()) {
        if (textID.starts_with(prefix))
            ids.insert(Value(textID.substr(prefix.size())).integer());
    }
    const int reachedID = reached["TASK_ID"].integer(-1);
    if (reachedID >= 0)
        ids.insert(reachedID);

    std::vector<Ref<Task>> line;
    // The set yields rising ids without duplicates, and the states rely on that order: with 5
    // reached out of 4, 5 and 6, task 4 is `STATE_ALLDONE`, 5 follows its status and 6 is
    // `STATE_NOINTURN`.
    for (const int id : ids) {
        line.push_back(make<Task>(id, typeID));
        if (id == reachedID)
            line.back()->setStateID(stateOf(reached["TASK_STATUS"].integer(Offered)));
        else
            line.back()->setStateID(id < reachedID ? Task::STATE_ALLDONE : Task::STATE_NOINTURN);
    }
    return line;
}

DailyTasks readDailyTasks(const Value& answer)
{
    // These are shared records, so whoever holds an earlier list sees the new counts too.
    for (Task* task : Task::getDaily()) {
        const Value counts = fields(answer["detail"][task->getID()], "/");
        task->currentTime = counts[0].integer();
        task->totalTime = counts[1].integer();
        // Without the size check a task with no entry would read 0 of 0 and pass as done. An entry
        // `3/5` is not done, `5/5` is.
        const bool isDone = counts.size() >= 2 && task->currentTime >= task->totalTime;
        task->setStateID(isDone ? Task::STATE_DONE : Task::STATE_NODO);
    }
    return {Task::getDaily(), answer["precent"].number(), answer["rewardstatus"].number() != DailyRewardTaken};
}

} // namespace

// Ids become places within the shown group. For group 1, with fifteen in group 0, id 3 has place
// -12 and is earned, while id 20 has place 5 and is asked for. For group 0, id 20 lies past the
// count and is not asked for. Any other `showType` asks for place 0 alone.
std::vector<Ref<Task>> TaskProxy::makeAchievements(int showType, const std::function<bool(int)>& isEarned)
{
    const int first = showType == 1 ? Task::ACHIEVEMENT_0_NUM : 0;
    const int count = showType == 0 ? Task::ACHIEVEMENT_0_NUM : showType == 1 ? Task::ACHIEVEMENT_1_NUM : 1;
    std::vector<Ref<Task>> achievements = Task::getChengjiu();
    for (Task* achievement : achievements) {
        const int place = achievement->getID() - first;
        const bool earned = place < 0 || (place < count && isEarned(place));
        achievement->setStateID(earned ? Task::STATE_ALLDONE : Task::STATE_DOING);
    }
    return achievements;
}

void TaskProxy::doLogin(const Value& snapshot)
{
    const Value& user = snapshot["user"];
    const int id = user["taskid"].integer(-1);
    m_currentNewTask = id == -1 ? nullptr : makeTutorialTask(id, user["taskstatus"]);
    m_completedTask = readCompletedTask(user, "taskid1");
}

// Replaces the completed task alone; the tutorial's current task stays as login or `getNewTask`
// left it.
void TaskProxy::getRefresh(const Value& refresh)
{
    m_completedTask = readCompletedTask(refresh["task"], "taskid");
}

void TaskProxy::getNewTask()
{
    const auto read = [this](const Value& answer) {
        const Value& row = answer["TASK"][0];
        const bool isLeft = answer["TASK_TYPE"].integer() == Task::TYPE_NEW && isRecord(row)
                            && row["TASK_STATUS"].integer() != Rewarded;
        m_currentNewTask = isLeft ? makeTutorialTask(row["TASK_ID"].integer(), row["TASK_STATUS"]) : nullptr;
        return m_currentNewTask;
    };
    perform("nebrath.TaskService.GetUserTask", {commander(), Task::TYPE_NEW}, isRecord,
            {GETNEWTASKCOMPLETED, GETNEWTASKFAILED}, read);
}

void TaskProxy::getTask(int typeID)
{
    perform("nebrath.TaskService.GetUserTask", {commander(), typeID}, isRecord, {GETTASKCOMPLETED, GETTASKFAILED},
            [typeID](const Value& answer) {
                // Without a list the server tells of no task of the type.
                return answer["TASK"].isList() ? readTaskLine(typeID, answer["TASK"][0]) : std::vector<Ref<Task>>{};
            });
}

void TaskProxy::acceptTask(Task* task)
{
    // The `Ref` keeps the task alive until the answer comes; its state changes only once the
    // server has agreed.
    const auto accept = [task = Ref(task)](const Value&) {
        task->setStateID(Task::STATE_DOING);
        return task;
    };
    perform("nebrath.TaskService.AcceptTask", {commander(), task->getID(), task->getTypeID()}, isTrue,
            {ACCEPTSUCCESS, ACCEPTFAILED}, accept);
}

void TaskProxy::getReward(const Task* task)
{
    perform("nebrath.TaskService.GetReward", {commander(), task->getTypeID(), task->getID()}, isTrue,
            {GETREWARDSUCCESS, GETREWARDFAILED, Reload::Full});
}

void TaskProxy::getDailyTask()
{
    perform("nebrath.loginService.getTaskDailyInfo", {commander()}, isRecord,
            {GETDAILYTASKCOMPLETED, GETDAILYTASKFAILED}, readDailyTasks);
}

void TaskProxy::getDailyReward()
{
    perform("nebrath.loginService.getTaskDailyReward", {commander()}, isAnything,
            {GETDAILYREWARDSUCCESS, GETDAILYREWARDFAILED, Reload::StartRefresh}, withAnswer);
}

void TaskProxy::getAchievement()
{
    const auto read = [](const Value& answer) {
        const int showType = answer["showtype"].integer();
        // The fallback `Offered` makes a place without a status count as not earned.
        const auto isEarned = [&](int place) { return answer["TASK"][place]["TASK_STATUS"].integer(Offered) == Done; };
        return Achievements{makeAchievements(showType, isEarned), showType};
    };
    perform("nebrath.TaskService.GetUserTask", {commander(), Task::TYPE_ACHIEVEMENT}, isRecord,
            {GETACHIEVEMENTCOMPLETED, GETACHIEVEMENTFAILED}, read);
}

} // namespace quarn
