#pragma once

#include "game/model/core/BasicObject.h"

#include <vector>

namespace quarn {

/// A task of the tutorial, a daily task or an achievement. Its texts come from the one language entry
/// "Task.<type>_<id>", which reads "name|target|description|reward" and may hold rich text.
class Task : public BasicObject {
public:
    static constexpr int TYPE_NEW = 0; ///< The tutorial.
    static constexpr int TYPE_DAILY = 1;
    static constexpr int TYPE_ZHUXIAN = 2; ///< The main line.
    static constexpr int TYPE_ZHIXIAN = 3; ///< A side line.
    static constexpr int TYPE_XINGYUN = 4; ///< The nebula war.
    static constexpr int TYPE_ACHIEVEMENT = 10;

    static constexpr int STATE_NOINTURN = 0;  ///< Not yet open.
    static constexpr int STATE_NODO = 100;    ///< Offered.
    static constexpr int STATE_DOING = 200;   ///< Under way; an achievement not yet earned.
    static constexpr int STATE_DONE = 300;    ///< The reward is waiting.
    static constexpr int STATE_ALLDONE = 400; ///< Finished; an achievement earned.

    static constexpr int DAILY_NUM = 12;
    /// The achievements form two groups.
    static constexpr int ACHIEVEMENT_0_NUM = 15;
    static constexpr int ACHIEVEMENT_1_NUM = 15;

    /// The daily tasks by id: the same records at every call.
    static const std::vector<Ref<Task>>& getDaily();
    /// The achievements by id: new records at every call.
    static std::vector<Ref<Task>> getChengjiu();

    Task(int id, int typeID);

    int getTypeID() const { return m_typeID; }
    const std::string& getTarget() const { return m_target; }
    const std::string& getReward() const { return m_reward; }
    void setStateID(int stateID) { m_stateID = stateID; }
    int getStateID() const { return m_stateID; }
    void setFinishTime(std::string finishTime) { m_finishTime = std::move(finishTime); }
    const std::string& getFinishTime() const { return m_finishTime; }

    /// The progress of a daily task: times done and times needed.
    int currentTime = 0;
    int totalTime = 0;

private:
    int m_typeID = 0;
    std::string m_target;
    std::string m_reward;
    int m_stateID = STATE_NODO;
    std::string m_finishTime;
};

} // namespace quarn
