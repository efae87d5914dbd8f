/*
 * Sets up the shared army proxy for guards, with a full reload named for both upgrade and
 * qianghua, and finds guards by id.
 */
#include "game/model/GuardProxy.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

GuardProxy::GuardProxy()
    : ArmyProxy({.name = "guard",
                 .getInfo = {GETINFOCOMPLETED, GETINFOFAILED},
                 .upgrade = {UPGRADESUCCESS, UPGRADEFAILED, Reload::Full},
                 .qianghua = {QIANGHUASUCCESS, QIANGHUAFAILED, Reload::Full}})
{}

Guard* GuardProxy::getGuardByID(int id) const
{
    return findByID(getGuardList(), id);
}

} // namespace quarn
