/*
 * Builds one master per technology row on first use and hands out clones by id, so that changing a
 * copy's level leaves the shared catalogue alone.
 */
#include "game/model/core/facility/Tech.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Enumeration.h"

namespace quarn {

const std::vector<Ref<Tech>>& Tech::masters()
{
    // Filled once, so the texts stay those of the first call.
    static const auto list = makeMasters(gamedata::techs(), [](const gamedata::FacilityRow& row) {
        const std::string textID = concat("Tech.", row.ename);
        return make<Tech>(row.id, LocaleManager::getString(textID), row.ename,
                          LocaleManager::getString(textID + "_DESC"));
    });
    return list;
}

Ref<Tech> Tech::getTechByID(int id)
{
    const Tech* master = findByID(masters(), id);
    return master ? master->clone() : nullptr;
}

} // namespace quarn
