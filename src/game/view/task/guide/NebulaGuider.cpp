/*
 * Leads from the nebula map to the dispatch screen; closing that one returns to the map, and
 * closing the map returns to the menu.
 */
#include "game/view/task/guide/NebulaGuider.h"

#include "game/model/core/Constants.h"

namespace quarn {

NebulaGuider::NebulaGuider()
    : MenuGuider("Guide_NebulaMC", Constants::DO_NEBULA)
{}

void NebulaGuider::showScreen()
{
    stop();
    point(find("Nebula.mc"), "nebula");
    onLeaving(find("Nebula.mc"), {this, &NebulaGuider::showMenu});
    on(Constants::DO_NEBULABATTLE, {this, &NebulaGuider::_onDispatch});
}

void NebulaGuider::_onDispatch()
{
    showDispatch("NebulaBattle.mc", "NebulaBattle.maxBtn", {this, &NebulaGuider::showScreen});
}

} // namespace quarn
