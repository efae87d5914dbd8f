/*
 * Turns numbers for state and resource into objects, leaving the old value where a number is not
 * accepted.
 */
#include "game/model/core/Nebula.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

BasicObject* Nebula::getStateByID(int id)
{
    static const auto values = makeEnumeration({
        {0, "Nebula.STATE_SEND"},
        {1, "Nebula.STATE_BATTLE"},
        {2, "Nebula.STATE_MINE"},
        {3, "Nebula.STATE_STARTBATTLE"},
    });
    return findByID(values, id);
}

void Nebula::setState(int id)
{
    if (BasicObject* state = getStateByID(id))
        m_state = state;
}

void Nebula::setAssets(int id)
{
    const Assets* assets = Assets::getAssetsByID(id);
    // Electricity is refused although it has a record of its own. The clone keeps later changes to
    // this nebula's resource away from the shared one.
    if (assets && assets != Assets::ELECTRICITY())
        m_assets = assets->clone();
}

} // namespace quarn
