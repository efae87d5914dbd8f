/*
 * Builds the ship masters once from the catalogue and gives out a fresh level 0 copy for a known
 * id.
 */
#include "game/model/core/facility/Fleet.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

const std::vector<Ref<Fleet>>& Fleet::masters()
{
    static const auto list = makeMasters(
        gamedata::fleets(), [](const gamedata::FacilityRow& row) { return make<Fleet>(row.id, row.ename); });
    return list;
}

Ref<Fleet> Fleet::getFleetByID(int id)
{
    const Fleet* master = findByID(masters(), id);
    return master ? master->clone() : nullptr;
}

} // namespace quarn
