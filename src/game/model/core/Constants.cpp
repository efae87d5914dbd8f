/*
 * Composes picture paths from a record's id and, except for parts and players, a size folder. A
 * null record gives an empty path; whether the picture exists is not checked. Ships and defences
 * share `getArmyIconPath`.
 */
#include "game/model/core/Constants.h"

#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "runtime/core/Strings.h"

namespace quarn {

std::string Constants::getPartsIconPath(const ArmyParts* parts)
{
    return parts ? concat("assets/parts/parts_", parts->getID(), ".jpg") : "";
}

std::string Constants::getPlayerIconPath(int index)
{
    return concat("assets/player/p_", index, ".jpg");
}

std::string Constants::getBuildingIconPath(const Building* building, std::string_view size)
{
    return building ? concat("assets/build/", size, "/b_", building->getID(), ".png") : "";
}

std::string Constants::getTechIconPath(const Tech* tech, std::string_view size)
{
    return tech ? concat("assets/tech/", size, "/t_", tech->getID(), ".png") : "";
}

std::string Constants::getFleetIconPath(const Fleet* fleet, std::string_view size)
{
    return getArmyIconPath(fleet, size);
}

std::string Constants::getGuardIconPath(const Guard* guard, std::string_view size)
{
    return getArmyIconPath(guard, size);
}

std::string Constants::getArmyIconPath(const Army* army, std::string_view size)
{
    if (!army)
        return {};
    const bool isShip = army->getTypeID() == Fleet::TYPEID;
    // The army must have a level record here, as tier and nation both go into the file name. A
    // ship with id 3, tier 2 and nation 1 at size `78` gives `assets/fleet/78/f_3_2_1.png`;
    // without a nation the name ends in `f_3_2.png`.
    const ArmyLevel* level = army->getLevel();
    const std::string livery = level->getNation() ? concat("_", level->getNation()->getID()) : "";
    return concat(isShip ? "assets/fleet/" : "assets/guard/", size, isShip ? "/f_" : "/g_", army->getID(), "_",
                  level->getTier(), livery, ".png");
}

} // namespace quarn
