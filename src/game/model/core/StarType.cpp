/*
 * Gives a planet type its localized name when its id is 0 to 21.
 */
#include "game/model/core/StarType.h"

#include "game/lang/LocaleManager.h"

namespace quarn {

StarType::StarType(int id)
    : BasicObject(id)
{
    if (id >= 0 && id < COUNT)
        setName(LocaleManager::getString(concat("StarType.t", id)));
}

} // namespace quarn
