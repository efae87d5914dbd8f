#pragma once

#include "game/view/common/ActionDialog.h"

namespace quarn {

/// Gives up the current colony, and then closes every screen.
class DeleteStar : public ActionDialog {
public:
    DeleteStar();

private:
    void _onAction() override;
    void afterSuccess() override { sendNotification(Constants::DO_CLOSE); }
};

} // namespace quarn
