/*
 * Collects the fighters of both legions for a battle record. Each add call turns the numeric type
 * and position into NebulaAttack objects through one shared helper, then appends, so call order is
 * list order.
 */
#include "game/model/core/NebulaBattleInfo.h"

#include "game/model/core/transaction/battle/Missions.h"

namespace quarn {

namespace {

NebulaFighter makeFighter(Player* player, int winNum, int stateID, int type, int pos)
{
    return {player, winNum, stateID, NebulaAttack::getBattleTypeByID(type), NebulaAttack::getPositionByID(pos)};
}

} // namespace

void NebulaBattleInfo::addLegionA(Player* player, int winNum, int stateID, int type, int pos)
{
    m_legionA.push_back(makeFighter(player, winNum, stateID, type, pos));
}

void NebulaBattleInfo::addLegionB(Player* player, int winNum, int stateID, int type, int pos)
{
    m_legionB.push_back(makeFighter(player, winNum, stateID, type, pos));
}

} // namespace quarn
