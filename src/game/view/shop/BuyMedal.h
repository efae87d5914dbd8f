#pragma once

#include "game/view/common/ActionDialog.h"

namespace quarn {

class IntAmountInput;
class Medal;

/// Sells the four kinds of legion medal for star cores.
class BuyMedal : public ActionDialog {
public:
    BuyMedal();
    ~BuyMedal() override;

    void onOpen(const Notification&) override { show(); }
    void onClose(const Notification&) override;

private:
    /// A copy of each kind with the amount typed for it.
    std::vector<Ref<Medal>> order() const;
    double total() const;
    void show();
    void clearAmounts();

    void _onAction() override;
    void afterSuccess() override;

    std::vector<Ref<IntAmountInput>> m_amounts;
};

} // namespace quarn
