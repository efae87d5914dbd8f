// Tutorial tasks, daily tasks and achievements. The sandbox sets none.

#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

Value listTasks(Call& call)
{
    constexpr int Tutorial = 0;
    constexpr int Finished = 2;
    Value tasks = Value::list();
    if (call.integer(1) == Tutorial)
        tasks.push(Value::record({{"TASK_ID", -1}, {"TASK_STATUS", Finished}}));
    return Value::record({{"TASK_TYPE", call.integer(1)}, {"TASK", tasks}, {"showtype", 0}});
}

Value listDailyTasks(Call&)
{
    return Value::record({{"detail", Value::list()}, {"precent", 0}, {"rewardstatus", 4}});
}

Value refuse(Call&)
{
    throw Refusal("当前没有这项任务！");
}

constexpr Method Table[] = {
    {"TaskService.GetUserTask", listTasks, Method::Query},
    {"TaskService.AcceptTask", refuse, Method::Command},
    {"TaskService.GetReward", refuse, Method::Command},
    {"loginService.getTaskDailyInfo", listDailyTasks, Method::Query},
    {"loginService.getTaskDailyReward", refuse, Method::Command},
};

} // namespace

Methods taskMethods()
{
    return Table;
}

} // namespace quarn::sandbox
