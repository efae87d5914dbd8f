/*
 * Supplies the four activity states from one table that is built, localized names included, on the
 * first call and then kept. Later calls only search it, so the names are not looked up again.
 */
#include "game/model/core/PlayerTimeState.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Enumeration.h"

namespace quarn {

PlayerTimeState* PlayerTimeState::getStateByID(int id)
{
    static const std::vector<Ref<PlayerTimeState>> values = {
        make<PlayerTimeState>(0, LocaleManager::getString("PlayerTimeState.TIME_IN1"), 0x00FF00),
        make<PlayerTimeState>(1, LocaleManager::getString("PlayerTimeState.TIME_IN3"), 0xFFFF00),
        make<PlayerTimeState>(2, LocaleManager::getString("PlayerTimeState.TIME_IN7"), 0xFFCC00),
        make<PlayerTimeState>(3, LocaleManager::getString("PlayerTimeState.TIME_OVER7"), 0xFF0000),
    };
    return findByID(values, id);
}

} // namespace quarn
