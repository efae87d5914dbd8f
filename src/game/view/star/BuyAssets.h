#pragma once

#include "game/view/common/PaidDialog.h"

#include <array>

namespace quarn {

class IntAmountInput;
class Value;

/// Buys metal, crystal and nuclear energy for the current planet. The amounts stay after a purchase.
class BuyAssets : public PaidDialog {
public:
    BuyAssets();
    ~BuyAssets() override;

    void onOpen(const Notification&) override;

private:
    double total() const;
    double price() const override;
    void buy() override;
    void show() override;
    void resetInputs() override;
    void afterSuccess() override;
    void _onReloaded() override;
    void queryQuota();

    void _onQuota(const Value& answer);

    /// By resource id.
    std::array<Ref<IntAmountInput>, 3> m_amounts;
};

} // namespace quarn
