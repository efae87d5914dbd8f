/*
 * Builds a fresh list of facility references for one console tab. Buildings and ships are looked
 * up one by one from fixed id sequences, while techs and defences keep the order of their proxies'
 * lists.
 */
#include "game/view/common/ConsoleOrder.h"

#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/TechProxy.h"

#include <algorithm>

namespace quarn {

std::vector<Ref<Facility>> consoleOrder(ConsoleTab tab)
{
    std::vector<Ref<Facility>> facilities;
    switch (tab) {
    case ConsoleTab::Buildings:
        // The sequence is the display order: id 4 comes first, then id 0. Ids 0 to 19 stand here
        // once each.
        for (const int id : {4, 0, 1, 5, 10, 11, 12, 2, 6, 7, 3, 13, 8, 9, 14, 15, 16, 17, 18, 19})
            facilities.emplace_back(Model::buildingProxy()->getBuildingByID(id));
        break;
    case ConsoleTab::Techs:
        std::ranges::copy(Model::techProxy()->getTechList(), std::back_inserter(facilities));
        break;
    case ConsoleTab::Ships:
        for (const int id : {7, 1, 3, 4, 0, 2, 5, 6, 8, 9, 10, 11, 12, 13})
            facilities.emplace_back(Model::fleetProxy()->getFleetByID(id));
        break;
    case ConsoleTab::Defences:
        std::ranges::copy(Model::guardProxy()->getGuardList(), std::back_inserter(facilities));
        break;
    }
    return facilities;
}

} // namespace quarn
