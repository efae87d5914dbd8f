/*
 * Implements the parts of a player that need lookup or bounds: legion duties, the parts bag and
 * the reputation table. Bag cells sit in a vector indexed by cell number, while reputations are
 * keyed by nation id and read through one shared helper.
 */
#include "game/model/core/Player.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

namespace {

/// Far above any real bag; it only keeps a wild cell number from exhausting memory.
constexpr int MaxBagCells = 4096;

} // namespace

BasicObject* Player::getDutyByID(int id)
{
    static const auto values = makeEnumeration({
        {10, "Player.DUTY_JUNTUANZHANG"},
        {11, "Player.DUTY_FUJUNTUANZHANG"},
        {12, "Player.DUTY_JINGYING"},
        {0, "Player.DUTY_QUNZHONG"},
    });
    return findByID(values, id);
}

void Player::setLegionDuty(int id)
{
    if (BasicObject* duty = getDutyByID(id))
        m_legionDuty = duty;
}

void Player::addParts(int cellID, int cellTypeID, ArmyParts* parts, int bagID)
{
    // The check runs before the cast and the resize, so a negative number never becomes a huge
    // index; 4095 is the last cell accepted.
    if (cellID < 0 || cellID >= MaxBagCells)
        return;
    const auto index = static_cast<std::size_t>(cellID);
    // Writing cell 5 into an empty bag makes six cells, with 0 to 4 left at the BagCell defaults.
    if (index >= m_partsList.size())
        m_partsList.resize(index + 1);
    m_partsList[index] = {parts, cellTypeID, bagID};
}

ArmyParts* Player::getPartsByID(int id) const
{
    for (const BagCell& cell : m_partsList) {
        if (cell.parts && cell.parts->getID() == id)
            return cell.parts;
    }
    return nullptr;
}

void Player::setShengWang(Nation* nation, double shengwang)
{
    if (nation)
        m_shengwang[nation->getID()] = {nation, shengwang};
}

double Player::getShengwang(const Nation* nation) const
{
    return reputationWith(nation).amount;
}

Nation* Player::getShengwangNation(const Nation* nation) const
{
    // The copied Reputation is gone after the return, but the map entry still holds a reference to
    // the nation.
    return reputationWith(nation).nation;
}

Player::Reputation Player::reputationWith(const Nation* nation) const
{
    const auto found = nation ? m_shengwang.find(nation->getID()) : m_shengwang.end();
    return found == m_shengwang.end() ? Reputation() : found->second;
}

bool Player::equals(const BasicObject* target) const
{
    return as<const Player>(target) && target->getName() == getName();
}

} // namespace quarn
