#pragma once

#include "framework/easyui/Tab.h"
#include "game/model/core/Task.h"
#include "game/view/Screen.h"

namespace quarn {

/// The thirty achievements as badges on two tabs, and a tip that describes the one tapped.
class AchievementList : public Screen {
public:
    AchievementList();

    void onOpen(const Notification& notification) override;
    void onClose(const Notification& notification) override;

private:
    void showTip(std::size_t index);
    void _onAchievements(const Notification& loaded);

    Ref<Tab> m_tab;
    Ref<MovieClip> m_tip;
    /// Both by id. There are no achievements before the first answer.
    std::vector<Ref<MovieClip>> m_badges;
    std::vector<Ref<Task>> m_achievements;
};

} // namespace quarn
