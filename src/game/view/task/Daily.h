#pragma once

#include "framework/easyui/DataList.h"
#include "game/view/Screen.h"

namespace quarn {

/// The twelve daily tasks with their shortcuts, the day's progress and its reward.
class Daily : public Screen {
public:
    Daily();

    void onOpen(const Notification& notification) override;

private:
    void _onTasks(const Notification& loaded);
    void _onClaim();
    void _onClaimed(const Notification& answer);

    Ref<DataList> m_list;
    Ref<Button> m_rewardBtn;
};

} // namespace quarn
