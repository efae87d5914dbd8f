/*
 * Keeps the four shared resources and makes detached copies of them.
 */
#include "game/model/core/Assets.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Enumeration.h"

namespace quarn {

Assets* Assets::getAssetsByID(int id)
{
    // Built at the first call, so the language table must be loaded by then; the names are not
    // looked up again.
    static const std::vector<Ref<Assets>> values = {
        make<Assets>(0, LocaleManager::getString("Assets.METAL")),
        make<Assets>(1, LocaleManager::getString("Assets.CRYSTAL")),
        make<Assets>(2, LocaleManager::getString("Assets.HH")),
        make<Assets>(3, LocaleManager::getString("Assets.ELECTRICITY")),
    };
    return findByID(values, id);
}

// A figure added to the class needs its line here, or copies would carry its default.
Ref<Assets> Assets::clone() const
{
    auto copy = make<Assets>(getRawID(), getName());
    copy->m_production = m_production;
    copy->m_productionLimit = m_productionLimit;
    copy->m_storeAmount = m_storeAmount;
    copy->m_storeAmountLimit = m_storeAmountLimit;
    copy->m_addAmount = m_addAmount;
    return copy;
}

} // namespace quarn
