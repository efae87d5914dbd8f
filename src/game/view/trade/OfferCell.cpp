/*
 * Draws one offer and runs one StarProxy command on it. The subclass picks the symbol, the button
 * and the command, so buying and withdrawing share this code and differ only in how the total is
 * written.
 */
#include "game/view/trade/OfferCell.h"

#include "framework/easyui/Button.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/plaf/Progress.h"
#include "runtime/text/TextField.h"

namespace quarn {

OfferCell::OfferCell(std::string_view symbol, std::string_view buttonName, Command command)
    : ListCell(symbol)
    , m_button(Button::createButtonOnStage(clip().child(buttonName)))
    , m_command(command)
{
    m_button->addActionListener({this, &OfferCell::_onPress});
}

void OfferCell::reset()
{
    // Blanks the texts so that a row without an offer keeps nothing from an earlier one.
    for (const std::string_view name : {"nameTxt", "amountTxt", "totalTxt", "singleTxt"})
        clip().text(name)->setText("");
    m_button->setVisible(getItem() != nullptr);
}

void OfferCell::show(const Trade& offer)
{
    clip().text("nameTxt")->setText(offer.getName());
    clip().text("amountTxt")->setNumber(offer.getAmount());
    clip().text("totalTxt")->setText(formatTotal(offer.getTotalPrice()));
    clip().text("singleTxt")->setText(offer.getSinglePrice());
}

// A row without an offer sends nothing and opens no Progress.
void OfferCell::_onPress()
{
    if (const Trade* offer = getItem()) {
        Progress::open();
        (Model::starProxy()->*m_command)(offer);
    }
}

} // namespace quarn
