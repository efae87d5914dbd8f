/*
 * Writes the snapshot's building rows into the shared building entries, and sends the requests for
 * level tables and demolition.
 */
#include "game/model/BuildingProxy.h"

#include "game/model/Answers.h"
#include "game/model/core/Enumeration.h"

namespace quarn {

void BuildingProxy::doLogin(const Value& snapshot)
{
    // Each entry is handed the whole array, not a row picked by position, so the loop follows the
    // client's list and not the server's order.
    for (Building* building : getBuildingList())
        readRow(*building, snapshot["buildArray"]);
}

Building* BuildingProxy::getBuildingByID(int id) const
{
    return findByID(getBuildingList(), id);
}

void BuildingProxy::getInfo(Building* building)
{
    loadLevels("nebrath.buildService.getList", building, {GETINFOCOMPLETED, GETINFOFAILED});
}

void BuildingProxy::doDestroyBuild(const Building* building)
{
    perform("nebrath.buildService.destroyBuild", {hereX(), hereY(), hereZ(), building->getID()}, answers::isNoRefusal,
            {DESTROYSUCCESS, DESTROYFAILED, Reload::Full});
}

} // namespace quarn
