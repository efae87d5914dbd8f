/*
 * Decides whether a movement can be recalled, where one failed test is enough to refuse, and
 * formats the place it started from.
 */
#include "game/view/event/EventUtils.h"

#include "game/model/core/transaction/battle/Missions.h"

namespace quarn {

bool EventUtils::canCallBack(const BattleTransaction& movement)
{
    return movement.isMine() && !movement.isCallBack() && !movement.isBack() && !movement.isReach()
           && !as<const Assault>(&movement);
}

std::string EventUtils::getStartPlaceTxt(const BattleTransaction& movement)
{
    return movement.getStartLoc().format();
}

} // namespace quarn
