/*
 * Compares the legion with its next level and lets an officer raise it. Opening, a successful
 * upgrade and a medal donation all take the same path: request the figures, then redraw everything
 * from the answer. The upgrade button depends on three things found there: a level left to reach,
 * enough of each medal, and the commander's duty.
 */
#include "game/view/legion/Upgrade.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/view/common/Colors.h"
#include "game/view/legion/Duties.h"
#include "game/view/legion/KeptLegion.h"

namespace quarn {

// After medals are bought the figures are fetched without opening the progress display, unlike the
// other refreshes, which go through onOpen.
Upgrade::Upgrade(DisplayObject* view)
    : ClipMediator(view, {{LegionProxy::GETUPGRADECOMPLETED, &Upgrade::_onFigures},
                          {LegionProxy::UPGRADESUCCESS, &Upgrade::onOpen},
                          {LegionProxy::DONATEMEDALSUCCESS, &Upgrade::onOpen},
                          {LegionProxy::BUYMEDALSUCCESS, [] { Model::legionProxy()->getLegionUpgrade(); }},
                          {LegionProxy::GETUPGRADEFAILED, &Upgrade::showFailure},
                          {LegionProxy::UPGRADEFAILED, &Upgrade::showFailure},
                          {LegionProxy::DONATEMEDALFAILED, &Upgrade::showFailure}})
    , m_upgradeBtn(button("upgradeBtn", {this, &Upgrade::_onUpgrade}))
{
    // Stays off until the first figures arrive, since nothing is known yet about level or medals.
    m_upgradeBtn->setEnabled(false);
}

void Upgrade::onOpen(const Notification&)
{
    Progress::open();
    Model::legionProxy()->getLegionUpgrade();
}

void Upgrade::_onFigures(const Notification& answer)
{
    Progress::close();
    const auto& [legion, medals] = *answer.body<LegionUpgradeInfo>();
    const bool canRise = !legion->isMaximumLevel();
    const Value& nextAdd = legion->getNextAdd();
    field("lvTxt")->setNumber(legion->getLevel());
    field("addTxt")->setText(legion->getAdd().text());
    field("memberTxt")->setText(headCount(*legion));
    field("nextAddTxt")->setText(canRise && !nextAdd.isNothing() ? nextAdd.text() + '%' : "--");
    field("nextMemberTxt")->setText(canRise ? toText(legion->getNextMember()) : "--");
    field("nextSumMemberTxt")->setText(canRise ? toText(legion->getNextSubMember()) : "--");

    bool isMet = true;
    for (int row = 0; const Medal* medal : medals) {
        // Having 3 of 5 is short, 5 of 5 is not. At the maximum level nothing is short, so the
        // needs stay in the normal colour.
        const bool isShort = canRise && medal->getAmount() < medal->getNextNeedAmount();
        isMet = isMet && !isShort;
        field(concat("n", row))->setText(medal->getName());
        field(concat("o", row))->setNumber(medal->getAmount());
        // The row number rises here, at its last use, so the first medal fills n0, o0 and h0 and
        // the second n1, o1 and h1. The clip must have fields for each medal sent.
        TextField* need = field(concat("h", row++));
        need->setNumber(medal->getNextNeedAmount());
        need->setTextColor(isShort ? ERROR_COLOR : MetColor);
    }

    // Of "upgrade", "disUpgrade" and "maximum" exactly one is visible, whatever the figures are.
    clip().child("upgrade")->setVisible(canRise && isMet);
    clip().child("disUpgrade")->setVisible(canRise && !isMet);
    clip().child("upLbl")->setVisible(canRise);
    clip().child("maximum")->setVisible(!canRise);
    m_upgradeBtn->setVisible(canRise);
    // Members who are not officers still see the button, but cannot press it.
    m_upgradeBtn->setEnabled(canRise && isMet && isOfficer());
}

void Upgrade::_onUpgrade()
{
    Progress::open();
    Model::legionProxy()->upgradeLegion();
}

} // namespace quarn
