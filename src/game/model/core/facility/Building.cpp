/*
 * Builds the building masters from the catalogue on first use and hands out copies by id. Masters
 * get their texts from the locale, while copies take them from the master.
 */
#include "game/model/core/facility/Building.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Enumeration.h"

namespace quarn {

const std::vector<Ref<Building>>& Building::masters()
{
    static const auto list = makeMasters(gamedata::buildings(), [](const gamedata::FacilityRow& row) {
        const std::string textID = concat("Building.", row.ename);
        return make<Building>(row.id, LocaleManager::getString(textID), row.ename,
                              LocaleManager::getString(textID + "_DESC"));
    });
    return list;
}

Ref<Building> Building::getBuildingByID(int id)
{
    const Building* master = findByID(masters(), id);
    return master ? master->clone() : nullptr;
}

Ref<Building> Building::clone() const
{
    // The constructor adds just the costs; catalogue requirements come through `adoptRow`, which
    // is not called here, so the copy lacks them.
    auto copy = make<Building>(getID(), getName(), getEName(), getDescription());
    copy->m_canDismantle = m_canDismantle;
    return copy;
}

} // namespace quarn
