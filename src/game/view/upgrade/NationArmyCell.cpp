/*
 * Draws one refit target and keeps the selection that all such cells share. A tap selects the cell
 * first and then dispatches its level, so a listener already finds selectedCell set. Filling or
 * resetting any cell drops the selection, so a page must fill its cells before it selects one.
 */
#include "game/view/upgrade/NationArmyCell.h"

#include "framework/utils/DataEvent.h"
#include "game/model/core/Constants.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/text/TextField.h"

namespace quarn {

NationArmyCell::NationArmyCell(MovieClip* mc)
    : m_clip(mc)
    , m_icon(LoadIcon::createLoadIconOnStage(mc->child("icon"), false))
{
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    const PointerTypes& types = PointerEvent::types();
    mc->addEventListener(types.rollOver, {this, [this] { highlight(true); }});
    // Leaving with the pointer must not dim a cell that is locked or selected.
    mc->addEventListener(types.rollOut, {this, [this] { highlight(m_locked || selectedCell == this); }});
    mc->addEventListener(types.tap, {this, &NationArmyCell::_onTap});
    reset();
}

void NationArmyCell::setArmy(const Army* army, ArmyLevel* level)
{
    // Starting from a reset keeps the nation icon of an earlier level from showing on a level
    // without a nation.
    reset();
    m_armyLevel = level;
    m_icon->load(Constants::getArmyIconPath(army, "50"));
    if (const Nation* nation = level->getNation()) {
        m_clip->clip("nationIcon")->gotoAndStop(nation->getID());
        m_clip->clip("nationIcon")->setVisible(true);
    }
    // Frames count from 1, so level 0 is on frame 1.
    m_clip->clip("level")->gotoAndStop(level->getLevel() + 1);
    m_clip->text("nameTxt")->setText(level->getName());
    m_clip->setVisible(true);
}

void NationArmyCell::reset()
{
    selectedCell = nullptr;
    m_locked = false;
    highlight(false);
    m_icon->clear();
    m_clip->clip("nationIcon")->setVisible(false);
    m_clip->setVisible(false);
}

void NationArmyCell::setSelected(bool selected)
{
    // Selecting dims the previous cell, while deselecting touches the selection only if this cell
    // holds it. Deselecting a cell that is not selected thus leaves the other one alone.
    if (selectedCell && (selected || selectedCell == this))
        std::exchange(selectedCell, nullptr)->highlight(false);
    if (selected)
        selectedCell = this;
    highlight(selected);
}

void NationArmyCell::highlight(bool lit)
{
    m_clip->clip("bg")->gotoAndStop(lit ? 2 : 1);
}

void NationArmyCell::_onTap()
{
    if (m_locked)
        return;
    setSelected(true);
    m_clip->dispatchEvent(DataEvent(ON_NATION, m_armyLevel, true));
}

} // namespace quarn
