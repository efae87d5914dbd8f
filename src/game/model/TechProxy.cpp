/*
 * Writes the snapshot's technology rows into the shared `Tech` entries at login, and has
 * `LeveledProxy` load one technology's coming levels on request.
 */
#include "game/model/TechProxy.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

void TechProxy::doLogin(const Value& snapshot)
{
    for (Tech* tech : getTechList())
        readRow(*tech, snapshot["techArray"]);
}

Tech* TechProxy::getTechByID(int id) const
{
    return findByID(getTechList(), id);
}

void TechProxy::getInfo(Tech* tech)
{
    loadLevels("nebrath.techService.getList", tech, {GETINFOCOMPLETED, GETINFOFAILED});
}

} // namespace quarn
