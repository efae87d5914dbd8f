#pragma once

#include "game/view/common/ActionDialog.h"

namespace quarn {

/// An action that costs star cores. It shows the price in "needTxt" and the balance in "moneyTxt", and offers the
/// recharge screen in place of an action that the balance does not cover.
class PaidDialog : public ActionDialog {
public:
    void onOpen(const Notification&) override { show(); }
    void onClose(const Notification&) override { reset(); }

protected:
    PaidDialog(std::string_view symbol, const Outcome& outcome);

    virtual double price() const = 0;
    /// Checks the inputs, opens the busy popup and sends the command. The balance covers the price.
    virtual void buy() = 0;

    /// Paints the price and the balance.
    virtual void show();
    /// Puts the inputs back to how they start.
    virtual void resetInputs() {}
    virtual void _onReloaded() { show(); }
    void afterSuccess() override;

    /// Paints the balance, in red already when the action would use it up.
    void showBalanceWarily();

private:
    void reset();
    void _onAction() final;
};

} // namespace quarn
