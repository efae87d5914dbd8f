/*
 * Reads the player's balance, compares prices with it and leads to the recharge screen.
 * canPayStarCores() is more than a test, since a shortage also opens a question.
 */
#include "game/view/common/StarCores.h"

#include "framework/easymvc/Sender.h"
#include "game/lang/LocaleManager.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Constants.h"
#include "game/model/core/Player.h"
#include "game/plaf/MessageBox.h"
#include "runtime/text/TextField.h"

namespace quarn {

double starCores()
{
    return ProxyUtils::getPlayer()->getMoneyPoint();
}

void offerRecharge(std::string_view question)
{
    MessageBox::open(question, MessageBox::BOTH,
                     [] { Sender::getInstance().sendNotification(Constants::DO_RECHARGE); });
}

bool canPayStarCores(double price)
{
    // Paying the whole balance is allowed: a price of 50 passes with 50.
    const bool isShort = price > starCores();
    if (isShort)
        offerRecharge(LocaleManager::getString("View.MONEYERROR"));
    return !isShort;
}

void showBalance(TextField* field, double balance, double price)
{
    field->setNumber(balance);
    field->setTextColor(price > balance ? ERROR_COLOR : NORMAL_COLOR);
}

} // namespace quarn
