/*
 * Builds the defence masters once from the catalogue; a lookup by id returns a new copy, so
 * changes to it leave the master alone.
 */
#include "game/model/core/facility/Guard.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

const std::vector<Ref<Guard>>& Guard::masters()
{
    static const auto list = makeMasters(
        gamedata::guards(), [](const gamedata::FacilityRow& row) { return make<Guard>(row.id, row.ename); });
    return list;
}

Ref<Guard> Guard::getGuardByID(int id)
{
    const Guard* master = findByID(masters(), id);
    return master ? master->clone() : nullptr;
}

} // namespace quarn
