/*
 * Shows the commander's medals by row and donates a chosen amount of one of them. Each stock
 * answer replaces m_stock and sets the limits of the inputs; donate() then reads both by the same
 * row number. A donation is followed by a new stock request, so the figures and limits come from
 * the server again.
 */
#include "game/view/legion/Donate.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/LegionProxy.h"
#include "game/model/Model.h"

namespace quarn {

Donate::Donate(DisplayObject* view)
    : ClipMediator(view, {{LegionProxy::GETUSERMEDALCOMPLETED, &Donate::_onStock},
                          {LegionProxy::DONATEMEDALSUCCESS, &Donate::_onDonated},
                          {LegionProxy::GETUSERMEDALFAILED, &Donate::showFailure},
                          {LegionProxy::DONATEMEDALFAILED, &Donate::showFailure}})
{
    for (std::size_t row = 0; row < Medal::getMedalList().size(); ++row) {
        m_amounts.push_back(IntAmountInput::createIntAmountInputOnStage(clip().child(concat("ai", row)), 1, 1, 1));
        button(concat("db", row), {this, [this, row] { donate(row); }});
    }
    buttonTo("buyBtn", Constants::DO_BUYMEDAL);
    clip().addEventListener(Event::ADDED_TO_STAGE, {this, &Donate::refreshIfOutdated});
}

Donate::~Donate() = default;

void Donate::onOpen(const Notification&)
{
    Progress::open();
    Model::legionProxy()->getUserMedal();
}

void Donate::outdateStock()
{
    m_isOutdated = true;
    refreshIfOutdated();
}

void Donate::refreshIfOutdated()
{
    // The flag is exchanged only while the page is on stage, so it survives until the page shows.
    // Two calls of outdateStock() on a hidden page thus lead to one request here.
    if (clip().isOnStage() && std::exchange(m_isOutdated, false))
        Model::legionProxy()->getUserMedal();
}

void Donate::_onStock(const Notification& answer)
{
    Progress::close();
    m_stock = *answer.body<std::vector<Ref<Medal>>>();
    for (std::size_t row = 0; const Medal* medal : m_stock) {
        field(concat("n", row))->setText(medal->getName());
        field(concat("o", row))->setNumber(medal->getAmount());
        field(concat("h", row))->setNumber(medal->getJiFen());
        // Rows follow the order of the answer, which must not hold more medals than there are
        // inputs. A negative amount counts as 0.
        m_amounts[row++]->setMaximum(std::max(0.0, medal->getAmount()));
    }
}

void Donate::donate(std::size_t row)
{
    if (m_stock.empty())
        return;
    if (m_stock[row]->getAmount() == 0)
        return showMessage("Legion.DONATENOAMOUNT");
    if (m_amounts[row]->getValue() == 0)
        return showMessage("Legion.DONATEEMPTYAMOUNT");
    Progress::open();
    Model::legionProxy()->donateMedal(m_stock[row], m_amounts[row]->getValue());
}

void Donate::_onDonated()
{
    // The popup opened by donate() is not closed here, but by _onStock when the new stock arrives.
    onOpen();
    showMessage("Legion.DONATESUCCESS");
}

} // namespace quarn
