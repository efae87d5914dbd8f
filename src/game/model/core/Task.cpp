/*
 * Builds the daily tasks and achievements, with ids counting from 0 and texts read from the locale
 * while each is constructed. The daily list is made once, so state set on its records is seen by
 * every caller.
 */
#include "game/model/core/Task.h"

#include "game/lang/LocaleManager.h"

namespace quarn {

namespace {

std::vector<Ref<Task>> makeTasks(int typeID, int count)
{
    std::vector<Ref<Task>> tasks;
    for (int id = 0; id < count; ++id)
        tasks.push_back(make<Task>(id, typeID));
    return tasks;
}

} // namespace

const std::vector<Ref<Task>>& Task::getDaily()
{
    static const auto tasks = makeTasks(TYPE_DAILY, DAILY_NUM);
    return tasks;
}

std::vector<Ref<Task>> Task::getChengjiu()
{
    return makeTasks(TYPE_ACHIEVEMENT, ACHIEVEMENT_0_NUM + ACHIEVEMENT_1_NUM);
}

Task::Task(int id, int typeID)
    : BasicObject(id)
    , m_typeID(typeID)
{
    std::vector<std::string> parts = split(LocaleManager::getString(concat("Task.", typeID, "_", id)), "|");
    // Pads a short entry with empty strings, which keeps the four indexes below in range.
    parts.resize(4);
    setName(std::move(parts[0]));
    m_target = std::move(parts[1]);
    setDescription(std::move(parts[2]));
    m_reward = std::move(parts[3]);
}

} // namespace quarn
