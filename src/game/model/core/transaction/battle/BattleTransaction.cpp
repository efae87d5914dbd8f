/*
 * Keeps what a fleet mission carries, how long it has left and which state a screen shows for it.
 * Armies go into two maps by type id, and getArmyList() gathers them again. The seconds left feed
 * both the countdown and, with the server's state code, getState(). Before sending,
 * canTransaction() checks the places and then the units.
 */
#include "game/model/core/transaction/battle/BattleTransaction.h"

#include "game/model/core/Enumeration.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/transaction/error/TransactionErrors.h"

namespace quarn {

BasicObject* BattleTransaction::getStateByID(int id)
{
    static const auto values = makeEnumeration({
        {0, "BattleTransaction.STATE_CALLBACK"},
        {1, "BattleTransaction.STATE_BACK"},
        {2, "BattleTransaction.STATE_STAY"},
        {3, "BattleTransaction.STATE_GO"},
        {4, "BattleTransaction.STATE_REACH"},
        {5, "BattleTransaction.STATE_UNKNOWN"},
        {6, "BattleTransaction.STATE_KAICAI"},
    });
    return findByID(values, id);
}

const BattleTransaction::Kind& BattleTransaction::kind() const
{
    if (m_kind.code.empty())
        throw Error("方法必须重载");
    return m_kind;
}

void BattleTransaction::add(SimpleArmy* army)
{
    if (!army || !army->getArmy())
        return;
    auto& list = army->getArmy()->getTypeID() == Fleet::TYPEID ? m_fleetList : m_guardList;
    const int id = army->getArmy()->getID();
    if (army->getAmount() > 0)
        list[id] = army;
    else
        list.erase(id);
}

std::vector<Ref<SimpleArmy>> BattleTransaction::getArmyList(int typeID) const
{
    std::vector<Ref<SimpleArmy>> armies;
    const auto gather = [&](const auto& list) {
        // An army is shared with whoever added it, so its amount may have dropped since.
        for (const auto& [id, army] : list) {
            if (army->getAmount() > 0)
                armies.push_back(army);
        }
    };
    if (typeID == -1 || typeID == Fleet::TYPEID)
        gather(m_fleetList);
    if (typeID == -1 || typeID == Guard::TYPEID)
        gather(m_guardList);
    return armies;
}

void BattleTransaction::setToSec(double seconds)
{
    m_toSec = seconds;
    // 90 seconds become a need time of 90000 ms. At 0 or below the earlier need time stays, though
    // m_toSec already holds the new value.
    if (seconds > 0)
        setNeedTime(seconds * 1000);
}

BasicObject* BattleTransaction::getState() const
{
    if (isCallBack())
        return STATE_CALLBACK();
    // State code 2 means the way back only while time is left; with 0 seconds it falls through to
    // STATE_UNKNOWN.
    if (isBack())
        return STATE_BACK();
    // Asked before the time left, so a staying mission with seconds remaining does not show as
    // STATE_GO.
    if (isStay())
        return STATE_STAY();
    if (m_toSec > 0)
        return STATE_GO();
    return isReach() ? STATE_REACH() : STATE_UNKNOWN();
}

void BattleTransaction::start()
{
    // The base class would create a ticker even for 0 and count as running from then on.
    if (getNeedTime() > 0)
        Transaction::start();
}

bool BattleTransaction::canTransaction() const
{
    requireTarget();
    if (m_startLoc == m_endLoc)
        throw LocationError();
    requireUnits();
    return true;
}

void BattleTransaction::requireTarget() const
{
    if (getEndLoc().isNowhere())
        throw LocationError();
}

void BattleTransaction::requireUnits() const
{
    // A kind with both lists empty, such as Sense, may go without units.
    const bool carriesUnits = !m_kind.ships.empty() || !m_kind.guards.empty();
    if (carriesUnits && getArmyList().empty())
        throw NoneError(NoneError::NO_FLEET);
}

} // namespace quarn
