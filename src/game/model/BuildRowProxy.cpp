/*
 * Turns the snapshot's construction rows into a running queue and sends the orders that change
 * that queue. Each snapshot drops the old queue and builds a new one, with the facilities looked
 * up through the other proxies. The first countdown to end asks for another snapshot instead of
 * altering the queue here. Orders, cancellations and speed-ups leave the local queue untouched as
 * well: they go to the server with a request for a full reload.
 */
#include "game/model/BuildRowProxy.h"

#include "game/model/Answers.h"
#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/TechProxy.h"

namespace quarn {

using namespace answers;

namespace {

/// The server's word for what is being built.
std::string_view kindOf(const ConstructionTransaction* transaction)
{
    // The tests run from building to tech to fleet, and whatever is left counts as "guard", so a
    // new kind of transaction needs its own test before the last line.
    if (as<const BuildTransaction>(transaction))
        return "build";
    if (as<const TechTransaction>(transaction))
        return "tech";
    return as<const FleetTransaction>(transaction) ? "fleet" : "guard";
}

/// `count` is the level being reached, or the number of units.
template<class Kind, class Entry>
Ref<ConstructionTransaction> makeMember(Entry* entry, const Value& count)
{
    // An id that the lookup does not know arrives here as null and passes on as null, which makes
    // `doLogin` skip the row.
    if (!entry)
        return nullptr;
    const Ref<Kind> member = make<Kind>(entry);
    if constexpr (std::derived_from<Kind, LevelTransaction>)
        member->setLv(count.integer());
    else
        member->setAmount(count.number());
    return member;
}

Ref<ConstructionTransaction> makeMember(const Value& row)
{
    const int id = row["BuildingId"] == "" ? -1 : row["BuildingId"].integer(-1);
    const Value& count = row["BuildingLevel"];
    // A type that cannot be read falls back to -1 and so ends in the default case, like any type
    // outside 0 to 3.
    switch (row["BuildingType"].integer(-1)) {
    case 0:
        return makeMember<GuardTransaction>(Model::guardProxy()->getGuardByID(id), count);
    case 1:
        return makeMember<FleetTransaction>(Model::fleetProxy()->getFleetByID(id), count);
    case 2:
        return makeMember<BuildTransaction>(Model::buildingProxy()->getBuildingByID(id), count);
    case 3:
        return makeMember<TechTransaction>(Model::techProxy()->getTechByID(id), count);
    default:
        return nullptr;
    }
}

// Matches the kind of transaction as well as the facility. The pointer belongs to the queue, so it
// must not be kept past the next snapshot, which replaces the queue.
template<class Kind>
Kind* findMember(const TransactionQueue* queue, const Facility* facility)
{
    if (!queue)
        return nullptr;
    for (Transaction* transaction : queue->getList()) {
        Kind* member = as<Kind>(transaction);
        if (member && member->getFacility()->equals(facility))
            return member;
    }
    return nullptr;
}

} // namespace

void BuildRowProxy::doLogin(const Value& snapshot)
{
    // The old queue has to go first, or its members would mix with the new rows and its listener
    // would stay attached.
    stop();
    for (const Value& row : rows(snapshot["NowFleeting"])) {
        const double seconds = row["BuildableTime"].number();
        // Rows with no time left are skipped, as are those that give no member.
        const Ref<ConstructionTransaction> member = seconds > 0 ? makeMember(row) : nullptr;
        if (!member)
            continue;
        // The row gives seconds and the queue counts milliseconds: 90 becomes 90000.
        member->setNeedTime(seconds * 1000);
        member->setID(row["BuildingSeq"].integer());
        // Made only for the first usable row, so that `getQueue` stays null when nothing is being
        // built.
        if (!m_queue)
            m_queue = make<TransactionQueue>();
        m_queue->addTransaction(member);
    }
    if (m_queue) {
        m_queue->addCompletedListener({this, &BuildRowProxy::_onCompleted});
        m_queue->start();
    }
}

void BuildRowProxy::stop()
{
    if (!m_queue)
        return;
    // `_onCompleted` may have removed this listener already. It is taken off before the queue
    // stops, so that stopping cannot lead to a snapshot request.
    m_queue->removeCompletedListener({this, &BuildRowProxy::_onCompleted});
    m_queue->stop();
    m_queue = nullptr;
}

void BuildRowProxy::_onCompleted()
{
    if (!m_queue)
        return;
    // One snapshot serves all the members that end meanwhile.
    m_queue->removeCompletedListener({this, &BuildRowProxy::_onCompleted});
    ProxyUtils::doLogin();
}

BuildTransaction* BuildRowProxy::getBuildTransaction(const Building* building) const
{
    return findMember<BuildTransaction>(m_queue, building);
}

TechTransaction* BuildRowProxy::getTechTransaction(const Tech* tech) const
{
    return findMember<TechTransaction>(m_queue, tech);
}

// The argument order differs by service: buildings and techs send the level to reach before the
// id, while units send their kind and id before the amount.
void BuildRowProxy::doRow(const ConstructionTransaction* order)
{
    if (!isAllowed(*order, ROWFAILED))
        return;
    const Outcome outcome{ROWSUCCESS, ROWFAILED, Reload::Full};
    const int id = order->getFacility()->getID();
    if (const auto* build = as<const BuildTransaction>(order)) {
        perform("nebrath.buildService.build", {hereX(), hereY(), hereZ(), build->getNextLevel(), id}, isTrue, outcome);
    } else if (const auto* research = as<const TechTransaction>(order)) {
        perform("nebrath.techService.tech", {commander(), hereX(), hereY(), hereZ(), research->getNextLevel(), id},
                isTrue, outcome);
    } else if (const auto* units = as<const ArmyTransaction>(order)) {
        perform("nebrath.fleetService.row", {kindOf(order), id, units->getAmount(), hereX(), hereY(), hereZ()}, isTrue,
                outcome);
    }
}

void BuildRowProxy::doCancelRow(const ConstructionTransaction* member)
{
    const Outcome outcome{CANCELSUCCESS, CANCELFAILED, Reload::Full};
    // Units are cancelled by the member's own id, which `doLogin` took from "BuildingSeq";
    // buildings and techs are cancelled by the id of their facility.
    if (as<const ArmyTransaction>(member)) {
        perform("nebrath.fleetService.cancel_fleet",
                {hereX(), hereY(), hereZ(), commander(), member->getID(), kindOf(member)}, isTrue, outcome);
    } else {
        perform(as<const TechTransaction>(member) ? "nebrath.techService.cancelTech"
                                                  : "nebrath.buildService.cancelBuild",
                {hereX(), hereY(), hereZ(), commander(), member->getFacility()->getID()}, isTrue, outcome);
    }
}

void BuildRowProxy::speedUp(const ConstructionTransaction* member, int kind)
{
    // Kind 2 gives item 3002 and kind 6 gives 3006; a kind outside 0 to 7 sends 0.
    const int itemID = kind >= 0 && kind <= 7 ? 3000 + kind : 0;
    perform("nebrath.propService.useProp",
            {commander(), itemID, kindOf(member), member->getID(), hereX(), hereY(), hereZ()}, isTrue,
            {SPEEDUPSUCCESS, SPEEDUPFAILED, Reload::Full});
}

} // namespace quarn
