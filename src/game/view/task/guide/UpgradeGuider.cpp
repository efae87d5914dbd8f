/*
 * Leads through the console to the light fighter's detail, then to the workshop and its refit tab.
 * Closing a screen leads one step back.
 */
#include "game/view/task/guide/UpgradeGuider.h"

#include "framework/easyui/Tab.h"
#include "game/model/FleetProxy.h"
#include "game/model/Model.h"

namespace quarn {

namespace {

constexpr int RefitTab = 0;

} // namespace

UpgradeGuider::UpgradeGuider()
    : ConsoleGuider("Guide_UpgradeMC", Model::fleetProxy()->getFleetByID(gamedata::Fleet_LightFighter))
{}

void UpgradeGuider::showDetail()
{
    stop();
    Sprite* detail = find("Fleet.ArmyDetail");
    onLeaving(detail, {this, &UpgradeGuider::showConsole});
    on(find<Button>("Fleet.updateBtn"), Button::ACTION, {this, &UpgradeGuider::showWorkshop});
    point(detail, "build");
}

// A change of tab runs the whole step again, so the pointer moves between the tab and the refit
// button as the player switches. `stop` at the start keeps the listeners from piling up.
void UpgradeGuider::showWorkshop()
{
    stop();
    Sprite* workshop = find("UpgradeArmy.mc");
    auto* tab = find<Tab>("UpgradeArmy.tab");
    // Painting puts the tab's page on top, so it has to come before the pointer.
    tab->paintImmediately();
    onLeaving(workshop, {this, &UpgradeGuider::showDetail});
    on(tab, SelectionEvent::CHANGED, {this, &UpgradeGuider::showWorkshop});
    if (tab->getSelectedIndex() != RefitTab)
        return point(workshop, "updateTab");
    point(workshop, "update");
    dismissMessageOn(FleetProxy::UPGRADESUCCESS);
}

} // namespace quarn
