/*
 * Builds the shared bag grid on first use and refills it from the player's parts on each reset.
 */
#include "game/view/upgrade/PartsPanel.h"

#include "game/model/ProxyUtils.h"
#include "game/view/common/PartsCell.h"

namespace quarn {

namespace {

// Binds the clip's symbol, so that the grid can create its cells from the type alone.
struct WorkshopPartsCell : PartsCell {
    WorkshopPartsCell()
        : PartsCell("UpgradeArmy_PartsCellMC")
    {}
};

} // namespace

PartsPanel& PartsPanel::getInstance()
{
    static Immortal<PartsPanel> panel;
    return *panel;
}

PartsPanel::PartsPanel()
    : mc(Library::create("UpgradeArmy_PartsPanelMC"))
    , partsPanel(PagePanel::createPagePanelOnStage(mc->child("partsPanel"), false, 3, 5))
{
    partsPanel->setHorizontalGap(4);
    partsPanel->setVerticalGap(4);
    partsPanel->setCellRender(cellClass<WorkshopPartsCell>());
    partsPanel->addEventListener(Event::ADDED_TO_STAGE, {this, &PartsPanel::reset});
}

void PartsPanel::reset()
{
    partsPanel->setListData(ProxyUtils::getPlayer()->getParts());
    // The selection is cleared after the new list is in, so a listener that reads the selected
    // item does not meet an item of the old list.
    partsPanel->setSelectedIndex(-1);
}

} // namespace quarn
