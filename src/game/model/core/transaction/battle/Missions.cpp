/*
 * Sets up each kind of fleet mission by handing the base class its server code, its display name
 * and the unit types it may carry. The rules for sending come from BattleTransaction, except that
 * Recycle has its own. NebulaAttack also keeps a formation and a position, both picked from fixed
 * tables that are built on first use.
 */
#include "game/model/core/transaction/battle/Missions.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

namespace {

using enum gamedata::FleetID;
using enum gamedata::GuardID;

/// The fighting ships, and the cargo ship that brings the spoils home.
std::vector<int> warships()
{
    return {Fleet_LightFighter, Fleet_HeavyFighter, Fleet_LargeCargo, Fleet_Cruiser,  Fleet_Bomber,
            Fleet_Cannonship,   Fleet_Battleship,   Fleet_Destroyer,  Fleet_Deathstar};
}

std::vector<int> warshipsAndColonyShip()
{
    std::vector<int> ships = warships();
    ships.push_back(Fleet_ColonyShip);
    return ships;
}

// Follows the game data, so a ship type added there is offered here without a change.
std::vector<int> allButSatelliteAndProbe()
{
    std::vector<int> ships;
    for (const gamedata::FacilityRow& type : gamedata::fleets()) {
        if (type.id != Fleet_SolarSatellite && type.id != Fleet_Probe)
            ships.push_back(type.id);
    }
    return ships;
}

} // namespace

Attack::Attack()
    : BattleTransaction({TYPE, NAME(), warshipsAndColonyShip()})
{}

UniteAttack::UniteAttack()
    : BattleTransaction({TYPE, NAME(), warshipsAndColonyShip()})
{}

Tanxian::Tanxian()
    : BattleTransaction({TYPE, NAME(), warshipsAndColonyShip()})
{}

UniteGuard::UniteGuard()
    : BattleTransaction({TYPE, NAME(), warships()})
{}

Transport::Transport()
    : BattleTransaction({TYPE, NAME(), warships()})
{}

Dispatch::Dispatch()
    : BattleTransaction({TYPE, NAME(), allButSatelliteAndProbe()})
{}

Colony::Colony()
    : BattleTransaction({TYPE, NAME(), {Fleet_ColonyShip}})
{}

Recycle::Recycle()
    : BattleTransaction({TYPE, NAME(), {Fleet_Recycler}})
{}

Detect::Detect()
    : BattleTransaction({TYPE, NAME(), {Fleet_Probe}})
{}

Mine::Mine()
    : MiningTransaction({TYPE, NAME(), {Fleet_Maintainship}})
{}

// Passes Mine's code, so getTypeID() gives "c" and not this class's own TYPE; the display name is
// what differs.
NebulaMine::NebulaMine()
    : MiningTransaction({Mine::TYPE, NAME(), {Fleet_Maintainship}})
{}

// The empty third entry is the ship list; the missile type has to come fourth to count as a
// defence.
Assault::Assault()
    : BattleTransaction({TYPE, NAME(), {}, {Guard_LargeShield}})
{}

Sense::Sense()
    : BattleTransaction({TYPE, NAME()})
{}

// Shares the code "g" with Attack, so the code alone does not identify the class.
HaidaoAttack::HaidaoAttack()
    : BattleTransaction({TYPE, NAME(), warships()})
{}

HaidaoUniteAttack::HaidaoUniteAttack()
    : BattleTransaction({TYPE, NAME(), warships()})
{}

NebulaAttack::NebulaAttack()
    : BattleTransaction({TYPE, NAME(), warships()})
{}

// Leaves out the base class's comparison of start and end, since ruins at the starting place are a
// valid target.
bool Recycle::canTransaction() const
{
    requireTarget();
    requireUnits();
    return true;
}

BasicObject* NebulaAttack::getBattleTypeByID(int id)
{
    static const auto values = makeEnumeration({
        {0, "NebulaAttack.XXHH"},
        {1, "NebulaAttack.ZXTJ"},
        {2, "NebulaAttack.DXHL"},
        {3, "NebulaAttack.QJ"},
    });
    return findByID(values, id);
}

BasicObject* NebulaAttack::getPositionByID(int id)
{
    static const auto values = makeEnumeration({
        {0, "NebulaAttack.P0"},
        {1, "NebulaAttack.P1"},
        {2, "NebulaAttack.P2"},
        {3, "NebulaAttack.P3"},
        {4, "NebulaAttack.P4"},
    });
    return findByID(values, id);
}

void NebulaAttack::setBattleType(const BasicObject* battleType)
{
    // Compares pointers, not ids: P1() and ZXTJ() both have id 1, yet passing P1() here changes
    // nothing because the table holds another object under that id.
    if (battleType && battleType == getBattleTypeByID(battleType->getID()))
        setBattleType(battleType->getID());
}

void NebulaAttack::setBattleType(int id)
{
    // An unknown id keeps the earlier choice and does not clear it.
    if (BasicObject* battleType = getBattleTypeByID(id))
        m_battleType = battleType;
}

void NebulaAttack::setPosition(const BasicObject* position)
{
    // The same identity test as for formations, so a formation passed as a position is ignored.
    if (position && position == getPositionByID(position->getID()))
        setPosition(position->getID());
}

void NebulaAttack::setPosition(int id)
{
    if (BasicObject* position = getPositionByID(id))
        m_position = position;
}

} // namespace quarn
