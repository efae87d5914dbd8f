/*
 * Offers parts from the bag for sale. A pick in the bag sets m_parts and the limits of the two
 * inputs, each change of an input redraws the total, and the sell button sends the part, the
 * amount and that total. The bag is drawn from the player's own list, so it has to be fetched with
 * getParts() before showBag() can show anything new. Picking a locked cell leads to the dialog
 * that unlocks it instead.
 */
#include "game/view/trade/SellParts.h"

#include "framework/easyui/IntAmountInput.h"
#include "framework/easyui/PagePanel.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/core/ArmyParts.h"
#include "game/view/common/PartsCell.h"

namespace quarn {

SellParts::SellParts(DisplayObject* mc)
    : ClipMediator(mc, {{StarProxy::GETPARTSCOMPLETED, &SellParts::_onBag},
                        {StarProxy::SELLPARTSSUCCESS, &SellParts::_onOffered},
                        {StarProxy::DELETEPARTSSUCCESS, [] { showOutcome("Trade.SELLPARTSDELETESUCCESS"); }},
                        {StarProxy::GETPARTSFAILED, &SellParts::showFailure},
                        {StarProxy::SELLPARTSFAILED, &SellParts::showFailure},
                        {StarProxy::DELETEPARTSFAILED, &SellParts::showFailure}})
    , m_bag(PagePanel::createPagePanelOnStage(clip().child("partsPanel"), false, 3, 5))
    , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
    , m_amount(IntAmountInput::createIntAmountInputOnStage(clip().child("amountTxt")))
    , m_unitPrice(IntAmountInput::createIntAmountInputOnStage(clip().child("singlePriceTxt")))
{
    m_bag->setCellRender(cellClass<PartsCell>());
    m_bag->setHorizontalGap(4);
    m_bag->setVerticalGap(4);
    m_bag->setDotClass("Kit_PageDot");
    m_bag->setDotGap(0);
    m_bag->addSelectionChangedListener({this, &SellParts::_onPick});
    for (IntAmountInput* input : {m_amount, m_unitPrice}) {
        // The total is to follow the inputs while the player is still typing.
        input->setChangeImmediately(true);
        input->addStateChangedListener({this, &SellParts::showTotal});
    }
    button("sellBtn", {this, &SellParts::_onSell});
    // The page hears nothing while the dialog that unlocks a cell covers it.
    clip().addEventListener(Event::ADDED_TO_STAGE, {this, &SellParts::showBag});
}

SellParts::~SellParts() = default;

void SellParts::onOpen(const Notification&)
{
    Progress::open();
    Model::starProxy()->getParts();
}

void SellParts::showBag()
{
    m_bag->setListData(ProxyUtils::getPlayer()->getParts());
}

void SellParts::showParts(const ArmyParts* parts)
{
    m_icon->clear();
    m_icon->load(Constants::getPartsIconPath(parts));
    field("nameTxt")->setText(nameOf(parts));
    field("hintTxt")->setVisible(!parts);
}

void SellParts::lockForm()
{
    showParts(nullptr);
    m_amount->setRange(0, 0, 0, 0, false);
    m_unitPrice->setRange(0, 0, 0, 0, false);
    field("totalTxt")->setText("");
}

double SellParts::total() const
{
    return m_amount->getValue() * m_unitPrice->getValue();
}

void SellParts::showTotal()
{
    field("totalTxt")->setNumber(total());
}

// Sorts a pick into three cases: no cell, a locked cell, whose type id is 0, and an open cell. The
// first two leave m_parts null and so clear the form; an open cell hands over whatever part it
// holds.
void SellParts::_onPick()
{
    const BagCell* cell = m_bag->getSelectedItem().as<BagCell>();
    const bool isLocked = cell && cell->cellTypeID == 0;
    m_parts = cell && !isLocked ? cell->parts : nullptr;
    showParts(m_parts);
    // The upper limit is the size of the stack, so no more can be offered than the bag holds;
    // without a part it is 1.
    m_amount->setRange(1, 1, 0, m_parts ? m_parts->getAmount() : 1, false);
    m_unitPrice->setRange(0, 0, 0, MaxInt, false);
    showTotal();
    // Comes last, when the form is already cleared. The bag id tells the dialog which cell to
    // unlock.
    if (isLocked)
        sendNotification(Constants::DO_BUYPARTSCELL, cell->bagID);
}

void SellParts::_onSell()
{
    // Both tests come before Progress opens, as a refused offer gets no answer.
    if (!m_parts)
        return showMessage("Trade.SELLPARTSERROR");
    if (m_unitPrice->getValue() == 0)
        return showMessage("Trade.SELLPARTSPRICEERROR");
    Progress::open();
    // The price sent is for the whole offer, not for one piece: 3 pieces at 40 go out as 120.
    Model::starProxy()->sellParts(m_parts, m_amount->getValue(), total());
}

void SellParts::_onBag()
{
    Progress::close();
    showBag();
}

void SellParts::_onOffered()
{
    lockForm();
    // The offer changes both the bag and the list of trades, so both are asked for again.
    Model::starProxy()->getParts();
    Model::starProxy()->getTradeInfo();
}

} // namespace quarn
