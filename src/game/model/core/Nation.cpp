/*
 * Creates the pirates and the two nations on first use, as shared records whose texts are looked
 * up just once.
 */
#include "game/model/core/Nation.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Enumeration.h"

namespace quarn {

Nation* Nation::HAIDAO()
{
    // Kept out of the list in getNationByID, so looking up -1 there gives null.
    static const auto pirates = make<Nation>(-1, LocaleManager::getString("Nation.HAIDAO"));
    return pirates;
}

Nation* Nation::getNationByID(int id)
{
    static const std::vector<Ref<Nation>> values = {
        make<Nation>(1, LocaleManager::getString("Nation.BEIFANGDIGUO"),
                     LocaleManager::getString("Nation.BEIFANGDIGUO_DESC")),
        make<Nation>(2, LocaleManager::getString("Nation.ZIYOULIANMENG"),
                     LocaleManager::getString("Nation.ZIYOULIANMENG_DESC")),
    };
    return findByID(values, id);
}

Nation::Nation(Value id, std::string name, std::string description)
    : BasicObject(std::move(id), std::move(name))
{
    // The base constructor is given only the id and name; the description follows through its
    // setter and is empty for the pirates.
    setDescription(std::move(description));
}

} // namespace quarn
