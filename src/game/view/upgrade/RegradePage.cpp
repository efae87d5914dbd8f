/*
 * Drives the compose and downgrade pages from a Rule. A pick in the shared bag grid runs _onPick,
 * which stores the cell in m_chosen and paints the part, its result and the usable amount. The do
 * button checks that choice, starts the result popup and sends the rule's request. Relisting the
 * bag clears the selection aloud and so empties m_chosen, whereas deselectQuietly leaves it in
 * place.
 */
#include "game/view/upgrade/RegradePage.h"

#include "game/model/Model.h"
#include "game/view/common/Colors.h"
#include "game/view/common/Requests.h"
#include "game/view/common/StarCores.h"
#include "game/view/upgrade/PartsPanel.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace quarn {

namespace {

// In star cores, checked and shown once per request, however many parts it uses.
constexpr int PaidPrice = 200;

PagePanel* bag()
{
    return PartsPanel::getInstance().partsPanel;
}

void relistBag()
{
    PartsPanel::getInstance().reset();
}

// Removes the mark in the grid without running _onPick, so the chosen part and its painted slots
// stay until the next relisting.
void deselectQuietly()
{
    const Silence quiet(bag());
    bag()->setSelectedIndex(-1);
}

} // namespace

// The workshop, which hears first, closes the busy popup after a load of the bag and shows its failure.
RegradePage::RegradePage(MovieClip* mc, const Rule& rule)
    : ClipMediator(mc, {{StarProxy::GETPARTSCOMPLETED, relistBag},
                        {rule.success, &RegradePage::_onRegraded},
                        {StarProxy::DELETEPARTSSUCCESS, &RegradePage::_onDeleted},
                        {StarProxy::DELETEPARTSFAILED, &RegradePage::showFailure},
                        {StarProxy::BUYPARTSCELLSUCCESS, deselectQuietly}})
    , m_rule(rule)
    , m_icons{LoadIcon::createLoadIconOnStage(mc->child("icon0")), LoadIcon::createLoadIconOnStage(mc->child("icon1"))}
    , m_amount(IntAmountInput::createIntAmountInputOnStage(mc->child("numTxt"), rule.perResult, rule.perResult,
                                                           rule.perResult))
    , m_paid(CheckBox::createCheckBoxOnStage(mc->child("ckb")))
    , m_result(
          make<RegradeResult>(rule.popupSymbol, std::vector{rule.success, rule.failure, StarProxy::GETPARTSFAILED}))
{
    m_amount->addStateChangedListener({this, &RegradePage::paintCount});
    m_paid->addSelectionChangedListener({this, &RegradePage::_onPaidChanged});
    // Closing the popup relists the bag, which also clears the choice the run was made with.
    m_result->addCloseListener(relistBag);
    button("doBtn", {this, &RegradePage::_onRegrade});
    button("deleteBtn", {this, &RegradePage::_onDelete});
}

void RegradePage::onOpen(const Notification&)
{
    Progress::open();
    Model::starProxy()->getParts();
    clip().addChild(PartsPanel::getInstance().mc);
    // Listening has to start before relistBag, whose cleared selection then resets this page's own
    // choice and slots. The parts already known are shown until the load completes.
    bag()->addSelectionChangedListener({this, &RegradePage::_onPick});
    relistBag();
    paintMoney();
}

void RegradePage::onClose(const Notification&)
{
    // The grid is shared, so a closed page that still listened would react to picks made on the
    // other one.
    bag()->removeSelectionChangedListener({this, &RegradePage::_onPick});
}

Ref<ArmyParts> RegradePage::resultOfChosen() const
{
    // The lookup gives null when the chain has no such grade, which checkChosen reports and the
    // paint methods show as "--".
    return m_chosen.parts ? ArmyParts::getPartsByID((*m_chosen.parts.*m_rule.resultID)(), 1) : nullptr;
}

bool RegradePage::checkChosen() const
{
    // The null test comes first because the next branch reads the part's amount.
    if (!m_chosen.parts)
        showMessage(m_rule.nothingChosen);
    else if (m_chosen.parts->getAmount() < m_rule.perResult)
        showMessage(m_rule.tooFew);
    else if (!resultOfChosen())
        showMessage(m_rule.noSuchGrade);
    else
        return true;
    return false;
}

void RegradePage::paintChosen()
{
    const Ref<ArmyParts> result = resultOfChosen();
    paintSlot(0, m_chosen.parts);
    paintSlot(1, result);

    const int held = result ? std::max(m_chosen.parts->getAmount(), 0) : 0;
    // Rounds down to whole results: 7 held at 2 per result leaves 6 usable, so the range is 2 to
    // 6. One held leaves 0, and the range shrinks to 0 to 0.
    const int usable = held - held % m_rule.perResult;
    // Changing the range would otherwise run paintCount through the listener; it is called once
    // below, when the new range is in place.
    const Silence quiet(m_amount);
    m_amount->setRange(std::min(m_rule.perResult, usable), usable, 0, held, false);
    paintCount();
    field("ratioTxt")->setText(result ? concat((*m_chosen.parts.*m_rule.percent)(), '%') : "--");
}

void RegradePage::paintSlot(int slot, const ArmyParts* parts)
{
    clip().clip(concat("bg", slot))->gotoAndStop(parts ? 2 : 1);
    field(concat('n', slot))->setText(nameOf(parts));
    m_icons.at(slot)->clear();
    m_icons.at(slot)->load(Constants::getPartsIconPath(parts));
}

void RegradePage::paintCount()
{
    // The input counts parts spent, not results: 6 parts at 2 per result show "*3".
    field("a1")->setText(resultOfChosen() ? concat('*', toInt(m_amount->getValue() / m_rule.perResult)) : "--");
}

void RegradePage::paintMoney()
{
    const bool paid = m_paid->isSelected();
    field("moneyTxt")->setNumber(starCores());
    field("needTxt")->setNumber(paid ? PaidPrice : 0);
    field("needTxt")->setTextColor(paid && PaidPrice >= starCores() ? ERROR_COLOR : MetColor);
    // Paying makes the result certain. This overwrites the part's own percentage, so paintMoney
    // must run after the code that writes it.
    if (paid)
        field("ratioTxt")->setText("100%");
}

void RegradePage::_onPick()
{
    const auto* cell = bag()->getSelectedItem().as<BagCell>();
    // Type 0 marks a locked cell. It is never kept as the choice, and picking it asks to buy the
    // cell instead.
    const bool isLocked = cell && cell->cellTypeID == 0;
    m_chosen = cell && !isLocked ? *cell : BagCell{};
    paintChosen();
    if (isLocked) {
        sendNotification(Constants::DO_BUYPARTSCELL, cell->bagID);
    } else if (m_chosen.parts) {
        paintMoney();
        // Called only for its message, so the player learns at the pick why a part is of no use.
        checkChosen();
    }
}

void RegradePage::_onPaidChanged()
{
    // Restores the part's own percentage after an untick, since paintMoney writes a chance only
    // while the option is ticked.
    field("ratioTxt")->setText(m_chosen.parts ? concat((*m_chosen.parts.*m_rule.percent)(), '%') : "");
    paintMoney();
}

void RegradePage::_onRegrade()
{
    const bool paid = m_paid->isSelected();
    if (!checkChosen() || (paid && !canPayStarCores(PaidPrice)))
        return;
    // start forgets the previous answer, so it must come before the request or it could wipe out
    // the new one.
    m_result->start();
    (Model::starProxy()->*m_rule.request)(m_chosen.parts, paid, toInt(m_amount->getValue()));
}

void RegradePage::_onRegraded()
{
    m_paid->setSelected(false);
    paintMoney();
    // The bag is not relisted here; that follows when the popup closes or a load of the bag
    // completes.
    deselectQuietly();
}

void RegradePage::_onDelete()
{
    if (!m_chosen.parts)
        return showMessage("Build.DELETENOPARTS");
    // A load of the bag may clear the choice while the player reads the question.
    confirmRequest(LocaleManager::getString("Build.DELETEPARTS"),
                   [bagID = m_chosen.bagID] { Model::starProxy()->deleteParts(bagID); });
}

void RegradePage::_onDeleted()
{
    showOutcome("Build.DELETEPARTSSUCCESS");
    deselectQuietly();
}

} // namespace quarn
