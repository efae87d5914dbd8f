/*
 * Picks the detail screen and the icon path by the runtime type of a facility, so callers need not
 * tell the types apart.
 */
#include "game/tools/Facilities.h"

#include "framework/easymvc/Sender.h"
#include "game/model/core/Constants.h"
#include "game/model/core/facility/Army.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Tech.h"

namespace quarn {

void openDetailOf(Facility* facility, std::string_view type)
{
    if (facility) {
        // Whatever is not an `Army` goes to the building screen, technologies included.
        const auto screen = as<Army>(facility) ? Constants::DO_ARMYDETAIL : Constants::DO_BUILDDETAIL;
        Sender::getInstance().sendNotification(screen, facility, type);
    }
}

std::string iconPathOf(const Facility* facility, std::string_view size)
{
    if (const auto* building = as<const Building>(facility))
        return Constants::getBuildingIconPath(building, size);
    if (const auto* tech = as<const Tech>(facility))
        return Constants::getTechIconPath(tech, size);
    // Null ends up here too, so the empty path for it comes from `getArmyIconPath`.
    return Constants::getArmyIconPath(as<const Army>(facility), size);
}

} // namespace quarn
