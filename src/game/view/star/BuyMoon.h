#pragma once

#include "game/view/common/ActionDialog.h"

namespace quarn {

class Star;

/// Makes a moon for a planet. Only the server knows the price.
class BuyMoon : public ActionDialog {
public:
    BuyMoon();
    ~BuyMoon() override;

    /// The body is the `Star`; without one the dialog closes again.
    void onOpen(const Notification& notification) override;

private:
    void _onAction() override;
    void afterSuccess() override;

    Ref<Star> m_star;
};

} // namespace quarn
