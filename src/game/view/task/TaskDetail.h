#pragma once

#include "game/model/core/Task.h"
#include "game/view/Screen.h"

namespace quarn {

/// Shows the `Task` that it is opened with, and accepts it or claims its reward.
class TaskDetail : public Screen {
public:
    TaskDetail();

    void onOpen(const Notification& notification) override;

private:
    void show();
    void _onAccept();
    void _onAccepted();
    void _onLine(const Notification& loaded);
    void _onClaim();
    void _onClaimed();

    Ref<Button> m_acceptBtn;
    Ref<Button> m_rewardBtn;
    Ref<Task> m_task;
};

} // namespace quarn
