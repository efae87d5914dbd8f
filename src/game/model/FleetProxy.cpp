/*
 * Configures the shared army logic for ships, with the service name "fleet" and the notifications
 * and reloads of each operation, and looks ships up by id.
 */
#include "game/model/FleetProxy.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

FleetProxy::FleetProxy()
    : ArmyProxy(
        {.name = "fleet",
         .getInfo = {GETINFOCOMPLETED, GETINFOFAILED},
         .upgrade = {UPGRADESUCCESS, UPGRADEFAILED, Reload::Full},
         .qianghua = {
             .success = QIANGHUASUCCESS, .failure = QIANGHUAFAILED, .reload = Reload::Full, .reloadsOnRefusal = true}})
{}

Fleet* FleetProxy::getFleetByID(int id) const
{
    return findByID(getFleetList(), id);
}

} // namespace quarn
