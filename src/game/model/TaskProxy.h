#pragma once

#include "game/model/RemoteProxy.h"
#include "game/model/core/Task.h"

namespace quarn {

struct DailyTasks {
    /// The twelve shared records of `Task::getDaily()`.
    std::vector<Ref<Task>> list;
    /// In percent.
    double progress = 0;
    bool canReward = false;
};

struct Achievements {
    /// All thirty, by id.
    std::vector<Ref<Task>> data;
    /// The group of fifteen that the commander is working on: 0 or 1.
    int typeID = 0;
};

/// The tutorial's current task, the daily tasks and the achievements.
class TaskProxy : public RemoteProxy {
public:
    /// `Task`, or no body when the tutorial is over.
    static constexpr std::string_view GETNEWTASKCOMPLETED = "com.vorn.quarn.model.TaskProxy.getNewTaskCompleted";
    static constexpr std::string_view GETNEWTASKFAILED = "com.vorn.quarn.model.TaskProxy.getNewTaskFailed";

    /// `std::vector<Ref<Task>>`: the task line.
    static constexpr std::string_view GETTASKCOMPLETED = "com.vorn.quarn.model.TaskProxy.getTaskCompleted";
    static constexpr std::string_view GETTASKFAILED = "com.vorn.quarn.model.TaskProxy.getTaskFailed";

    /// `Task`
    static constexpr std::string_view ACCEPTSUCCESS = "com.vorn.quarn.model.TaskProxy.acceptSuccess";
    static constexpr std::string_view ACCEPTFAILED = "com.vorn.quarn.model.TaskProxy.acceptFailed";

    static constexpr std::string_view GETREWARDSUCCESS = "com.vorn.quarn.model.TaskProxy.getRewardSuccess";
    static constexpr std::string_view GETREWARDFAILED = "com.vorn.quarn.model.TaskProxy.getRewardFailed";

    /// `DailyTasks`
    static constexpr std::string_view GETDAILYTASKCOMPLETED = "com.vorn.quarn.model.TaskProxy.getDailyTaskCompleted";
    static constexpr std::string_view GETDAILYTASKFAILED = "com.vorn.quarn.model.TaskProxy.getDailyTaskFailed";

    /// `Value`: whatever the server answered.
    static constexpr std::string_view GETDAILYREWARDSUCCESS = "com.vorn.quarn.model.TaskProxy.getDailyRewardSuccess";
    static constexpr std::string_view GETDAILYREWARDFAILED = "com.vorn.quarn.model.TaskProxy.getDailyRewardFailed";

    /// `Achievements`
    static constexpr std::string_view GETACHIEVEMENTCOMPLETED =
        "com.vorn.quarn.model.TaskProxy.getAchievementCompleted";
    static constexpr std::string_view GETACHIEVEMENTFAILED = "com.vorn.quarn.model.TaskProxy.getAchievementFailed";

    /// Thirty new achievements with their states. Those before the shown group are earned and those after it are not;
    /// `isEarned` is asked for each place within it.
    static std::vector<Ref<Task>> makeAchievements(int showType, const std::function<bool(int place)>& isEarned);

    void doLogin(const Value& snapshot);
    void getRefresh(const Value& refresh);

    /// Either may be null.
    Task* getCurrentNewTask() const { return m_currentNewTask; }
    Task* getCompletedTask() const { return m_completedTask; }

    void getNewTask();
    /// A line consists of the task reached and of those of its type that have a text in the language table.
    void getTask(int typeID);
    void acceptTask(Task* task);
    void getReward(const Task* task);
    void getDailyTask();
    void getDailyReward();
    void getAchievement();

private:
    Ref<Task> m_currentNewTask;
    Ref<Task> m_completedTask;
};

} // namespace quarn
