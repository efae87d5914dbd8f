/*
 * Takes an amount for each kind of medal, shows the total against the star cores and sends the
 * order. The typed amounts are the only state: order() builds fresh copies from them whenever a
 * total or a purchase needs them. Rows, inputs and copies all follow the sequence of
 * Medal::getMedalList(), so an index means the same kind in each of them.
 */
#include "game/view/shop/BuyMedal.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/LegionProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Medal.h"
#include "game/view/common/StarCores.h"
#include "runtime/core/Numbers.h"

namespace quarn {

BuyMedal::BuyMedal()
    : ActionDialog("BuyMedal_MC", {LegionProxy::BUYMEDALSUCCESS, LegionProxy::BUYMEDALFAILED, "Money.MEDALBUYSUCCESS"})
{
    listen({{LoginProxy::DOLOGINCOMPLETED, &BuyMedal::show}, {LoginProxy::GETREFRESHCOMPLETED, &BuyMedal::show}});
    for (const Medal* medal : Medal::getMedalList()) {
        // The size serves as the row number, since each pass adds one input at its end: "m0" comes
        // first, then "m1".
        const MovieClip* row = clip().clip(concat("m", m_amounts.size()));
        row->text("nameTxt")->setText(medal->getName());
        row->text("priceTxt")->setNumber(medal->getPrice());
        row->text("jifenTxt")->setNumber(medal->getJiFen());

        const auto amount = IntAmountInput::createIntAmountInputOnStage(row->child("amountInput"), 0, 0, MaxReal);
        amount->setChangeImmediately(true);
        amount->addStateChangedListener({this, &BuyMedal::show});
        m_amounts.push_back(amount);
    }
}

BuyMedal::~BuyMedal() = default;

void BuyMedal::onClose(const Notification&)
{
    clearAmounts();
    field("ptTxt")->setNumber(0);
}

std::vector<Ref<Medal>> BuyMedal::order() const
{
    std::vector<Ref<Medal>> medals;
    for (const Medal* kind : Medal::getMedalList()) {
        // The amount goes on a clone, which leaves the medal in the common list as it was.
        const Ref<Medal> medal = kind->clone();
        // The copy is added only after this line, so the size is still the index of this kind's
        // input.
        medal->setAmount(m_amounts[medals.size()]->getValue());
        medals.push_back(medal);
    }
    return medals;
}

double BuyMedal::total() const
{
    double sum = 0;
    for (const Medal* medal : order())
        sum += medal->getPrice() * medal->getAmount();
    return sum;
}

void BuyMedal::show()
{
    field("ptTxt")->setNumber(starCores());
    field("countTxt")->setNumber(total());
    // A total equal to the balance is affordable and keeps the normal colour. _onAction() draws
    // the same line.
    field("countTxt")->setTextColor(total() > starCores() ? ERROR_COLOR : NORMAL_COLOR);
}

void BuyMedal::clearAmounts()
{
    for (IntAmountInput* amount : m_amounts)
        amount->setValue(0);
}

void BuyMedal::_onAction()
{
    if (total() == 0)
        return showMessage("Money.MEDALEMPTYAMOUNT");
    if (total() > starCores())
        return showMessage("Money.MEDALAMOUNTERROR");
    const auto medals = order();
    Progress::open();
    // The proxy takes four medals by position, so the list must hold at least four kinds and keep
    // their sequence.
    Model::legionProxy()->buyMedal(medals[0], medals[1], medals[2], medals[3]);
}

void BuyMedal::afterSuccess()
{
    // The inputs go back to 0 first, so that show() writes a total of 0.
    clearAmounts();
    show();
}

} // namespace quarn
