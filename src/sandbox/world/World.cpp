/*
 * Looks things up by walking the world's lists; planets come back in list order, so a commander's
 * home planet stays first.
 */
#include "sandbox/world/World.h"

namespace quarn::sandbox {

std::vector<Planet*> World::planetsOf(std::string_view name)
{
    std::vector<Planet*> owned;
    for (Planet& planet : planets) {
        if (planet.owner == name)
            owned.push_back(&planet);
    }
    return owned;
}

std::string World::legionNameOf(const Commander& commander)
{
    const Legion* legion = findLegion(commander.membership.legion);
    return legion ? legion->name : std::string();
}

} // namespace quarn::sandbox
