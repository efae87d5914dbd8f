/*
 * Shows and requests the next strengthening step of a unit. The step's costs depend on both
 * bonuses together, its chance only on the chosen stat's bonus. A change of stat or of the paid
 * option runs paintStep alone, while a new unit or a load of the parts repaints the whole page.
 * Success and failure both reload the parts, which brings the shown needs up to date.
 */
#include "game/view/upgrade/Qianghua.h"

#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/common/StarCores.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr int PaidPrice = 200;

/// Certain up to a bonus of 20, then ten points less for every ten more, down to 20. Paying adds twenty.
int chanceAt(int bonus, bool paid)
{
    // A bonus of 20 gives band 0 and 100%; 21 to 30 give band 1 and 90%; 100 gives band 8 and 20%.
    // Paid, a bonus of 25 would come to 110, so the sum is capped at 100.
    const int band = (std::clamp(bonus, 20, 100) - 11) / 10;
    return std::min(100 - 10 * band + (paid ? 20 : 0), 100);
}

} // namespace

Qianghua::Qianghua(MovieClip* mc)
    : UnitPage(mc, 2,
               {{FleetProxy::QIANGHUASUCCESS, &Qianghua::_onStrengthened},
                {GuardProxy::QIANGHUASUCCESS, &Qianghua::_onStrengthened},
                {FleetProxy::QIANGHUAFAILED, &Qianghua::_onFailed},
                {GuardProxy::QIANGHUAFAILED, &Qianghua::_onFailed}})
    , m_stat(*mc, "btn", 1)
    , m_paid(CheckBox::createCheckBoxOnStage(mc->child("ckb")))
    , m_strengthenBtn(button("qianghuaBtn", {this, &Qianghua::_onStrengthen}))
{
    m_stat.addChangeListener({this, &Qianghua::paintStep});
    m_paid->addSelectionChangedListener({this, &Qianghua::paintStep});
}

void Qianghua::onClose(const Notification&)
{
    // Silenced so that the untick does not run paintStep on closing.
    const Silence quiet(m_paid);
    m_paid->setSelected(false);
}

void Qianghua::paintOffer()
{
    // Strengthening leaves the level as it is, so the next figures repeat the current ones.
    // paintStep then fills in the gains of attack and hp.
    for (const Figure& figure : Figures)
        field(figure.next)->setText(field(figure.current)->text());
    paintStep();
}

void Qianghua::paintStep()
{
    const double attack = army().getAttackAdd();
    const double hp = army().getHPAdd();
    // With 3 on attack and 2 on hp, this asks for the costs of step 6. An empty list means there
    // is no further step, and the end mark replaces the button.
    const auto costs = army().getQianghuaInfo(toInt(attack + hp + 1));
    clip().child("end")->setVisible(costs.empty());
    m_strengthenBtn->setVisible(!costs.empty());
    if (costs.empty())
        return field("ratioTxt")->setText("0%");

    const int stat = m_stat.getSelectedIndex();
    // The comparison adds 1 to the chosen stat only: from 3 and 2 with hp chosen, the fields read
    // "+3%" and "+3%".
    field("attackAddTxt")->setText(concat('+', attack + (stat == 0), '%'));
    field("hpAddTxt")->setText(concat('+', hp + (stat == 1), '%'));
    field("ratioTxt")->setText(concat(chanceAt(toInt(stat == 0 ? attack : hp), m_paid->isSelected()), '%'));
    // The first cost applies to either stat, and the second or third belongs to the chosen one, so
    // a list that is not empty needs three entries.
    showNeeds({costs[0], costs[1 + stat]});
}

void Qianghua::_onStrengthen()
{
    const bool paid = m_paid->isSelected();
    // Parts are checked first, so a player short of both hears about the parts.
    if (!checkNeeds() || (paid && !canPayStarCores(PaidPrice)))
        return;
    Progress::open();
    Model::armyProxy(&army())->qianghua(&army(), m_stat.getSelectedIndex(), paid);
}

void Qianghua::_onStrengthened()
{
    onClose();
    showMessage("Build.QIANGHUASUCCESS");
    Model::starProxy()->getParts();
}

void Qianghua::_onFailed(const Notification& failure)
{
    showFailure(failure);
    Model::starProxy()->getParts(); // a failed attempt uses its parts up too
}

} // namespace quarn
