#pragma once

#include "framework/easyui/DataList.h"
#include "game/view/Screen.h"
#include "game/view/battle/TargetFields.h"

namespace quarn {

/// The sensor sweep: shows a planet's owner and the fleets that move there, without sending ships.
class BattleSense : public Screen {
public:
    BattleSense();

    /// The body is the target, as a `Location` or a `Star`.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override { clearResult(); }

private:
    void clearResult();
    void _onSweep();
    void _onSwept(const Notification& notification);

    TargetFields m_target;
    Ref<DataList> m_senseList;
};

} // namespace quarn
