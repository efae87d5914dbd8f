/*
 * Offers the unit's next level and sends the refit request. UnitPage::paint clears the figures and
 * then calls paintOffer, which fills the target cells from the level table. A lone candidate is
 * chosen at once; otherwise a tap on a cell sends an event that leads to compareWith. The chosen
 * target lives in the static NationArmyCell::selectedCell, which the upgrade button reads. Success
 * reloads the parts, and that load repaints the page.
 */
#include "game/view/upgrade/GaiZhuang.h"

#include "framework/utils/DataEvent.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/Colors.h"

namespace quarn {

GaiZhuang::GaiZhuang(MovieClip* mc)
    : UnitPage(mc, 4,
               {{FleetProxy::UPGRADESUCCESS, &GaiZhuang::_onUpgraded},
                {GuardProxy::UPGRADESUCCESS, &GaiZhuang::_onUpgraded},
                {FleetProxy::UPGRADEFAILED, &GaiZhuang::showFailure},
                {GuardProxy::UPGRADEFAILED, &GaiZhuang::showFailure}})
    , m_targets{make<NationArmyCell>(mc->clip("nation1")), make<NationArmyCell>(mc->clip("nation2"))}
    , m_upgradeBtn(button("upgradeBtn", {this, &GaiZhuang::_onUpgrade}))
{
    mc->addEventListener(NationArmyCell::ON_NATION, {this, &GaiZhuang::_onNation});
    DisplayObjectMap::addDisplayObject("UpgradeArmy.gaizhuang.btn", m_upgradeBtn);
}

void GaiZhuang::paintOffer()
{
    // There are two cells, so at most the first two candidates are shown.
    const std::vector<ArmyLevel*> levels = candidates();
    for (std::size_t index = 0; index < m_targets.size(); ++index) {
        if (index < levels.size())
            m_targets[index]->setArmy(&army(), levels[index]);
        else
            m_targets[index]->reset();
    }
    clip().child("end")->setVisible(levels.empty());
    m_upgradeBtn->setVisible(!levels.empty());
    // The button stays disabled until compareWith has a target to show the needs of.
    m_upgradeBtn->setEnabled(false);

    // This has to follow the loop, because setArmy and reset both clear the shared selection. The
    // lock makes the cell ignore taps, as there is nothing else to pick.
    if (levels.size() == 1) {
        m_targets[0]->setSelected(true);
        m_targets[0]->setLock(true);
        compareWith(*levels[0]);
    }
}

std::vector<ArmyLevel*> GaiZhuang::candidates() const
{
    // A unit at level 3 looks up level 4. Without a nation it may take any record there; with one
    // it gets that nation's record or nothing.
    const LevelSlot next = ArmyLevel::getLevelObject(&army(), army().getLevel()->getLevel() + 1);
    if (!army().getNation())
        return next.records;
    ArmyLevel* own = next.forNation(army().getNation());
    return own ? std::vector{own} : std::vector<ArmyLevel*>{};
}

void GaiZhuang::compareWith(const ArmyLevel& target)
{
    showNeeds(target.getUpgradeInfo());
    m_upgradeBtn->setEnabled(true);
    for (const Figure& figure : Figures) {
        const double value = (target.*figure.of)();
        // A target of 120 against a present 100 shows "+20"; 90 shows "-10" in the error colour,
        // since the number brings its own minus sign.
        const double gain = value - (army().getLevel()->*figure.of)();
        field(figure.next)->setNumber(value);
        field(figure.gain)->setText(concat(gain > 0 ? "+" : "", gain));
        field(figure.gain)->setTextColor(gain < 0 ? ERROR_COLOR : 0xFFFF00);
    }
}

void GaiZhuang::_onNation(DataEvent& event)
{
    event.stopPropagation();
    compareWith(*event.getData().as<ArmyLevel>());
}

void GaiZhuang::_onUpgrade()
{
    if (!NationArmyCell::selectedCell || !checkNeeds())
        return;
    Progress::open();
    Model::armyProxy(&army())->upgrade(&army(), NationArmyCell::selectedCell->getArmyLevel());
}

void GaiZhuang::_onUpgraded()
{
    showMessage("Build.UPGRADESUCCESS");
    // The finished load triggers UnitPage::paint, which shows the new level and the next offer.
    Model::starProxy()->getParts();
}

} // namespace quarn
