#pragma once

#include "game/view/Screen.h"

namespace quarn {

/// The commander's pending application to a legion.
class WaitForCheck : public Screen {
public:
    WaitForCheck();

    void onOpen(const Notification&) override;

private:
    void _onMail();
    void _onWithdraw();
};

} // namespace quarn
