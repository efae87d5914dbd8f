/*
 * Wires the buttons and the two answers of a dialog with a single command. The derived class sends
 * the command in `_onAction` and may override what follows a success.
 */
#include "game/view/common/ActionDialog.h"

namespace quarn {

ActionDialog::ActionDialog(std::string_view symbol, const Outcome& outcome)
    : Screen(symbol, {{outcome.failure, &ActionDialog::showFailure}})
{
    // The text ID is copied as a view, so the characters behind it must outlive the dialog.
    const auto onSuccess = [this, textID = outcome.successTextID] {
        Progress::close();
        afterSuccess();
        announceSuccess(textID);
    };
    listen({{outcome.success, {this, onSuccess}}});

    button("doBtn", {this, &ActionDialog::_onAction});
    button("cancelBtn", {this, &ActionDialog::close});
    if (clip().getChildByName("chargeBtn"))
        buttonTo("chargeBtn", Constants::DO_RECHARGE);
}

} // namespace quarn
