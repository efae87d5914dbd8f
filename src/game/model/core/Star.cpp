/*
 * Implements the pirate band names and the comparison and text form of a planet.
 */
#include "game/model/core/Star.h"

#include "game/lang/LocaleManager.h"

namespace quarn {

std::string Star::HAIDAO(int band)
{
    return band >= 0 && band < HAIDAO_COUNT ? LocaleManager::getString(concat("Star.HAIDAO_", band)) : std::string();
}

bool Star::equals(const BasicObject* target) const
{
    const auto* star = as<const Star>(target);
    // Both tests are needed, since planets at different places may share a name.
    return star && star->getName() == getName() && star->m_location == m_location;
}

std::string Star::toString() const
{
    return concat(getName(), "  ", m_location.format());
}

} // namespace quarn
