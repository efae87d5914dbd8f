/*
 * Adds a price and a balance check to an action dialog. The texts are repainted on opening, after
 * success and after a login or refresh answer, and buy() runs only past the check.
 */
#include "game/view/common/PaidDialog.h"

#include "game/model/LoginProxy.h"
#include "game/view/common/StarCores.h"

namespace quarn {

PaidDialog::PaidDialog(std::string_view symbol, const Outcome& outcome)
    : ActionDialog(symbol, outcome)
{
    listen({{LoginProxy::DOLOGINCOMPLETED, &PaidDialog::_onReloaded},
            {LoginProxy::GETREFRESHCOMPLETED, &PaidDialog::_onReloaded}});
}

void PaidDialog::show()
{
    field("needTxt")->setNumber(price());
    showBalance(field("moneyTxt"), starCores(), price());
}

void PaidDialog::showBalanceWarily()
{
    field("moneyTxt")->setNumber(starCores());
    // A price equal to the balance is red here, but not in showBalance().
    field("moneyTxt")->setTextColor(price() >= starCores() ? ERROR_COLOR : NORMAL_COLOR);
}

void PaidDialog::afterSuccess()
{
    // Inputs go first, so that show() paints the price that belongs to their starting state.
    resetInputs();
    show();
}

void PaidDialog::reset()
{
    resetInputs();
    field("needTxt")->setText("");
    field("moneyTxt")->setText("");
}

void PaidDialog::_onAction()
{
    if (canPayStarCores(price()))
        buy();
}

} // namespace quarn
