/*
 * Creates, finds, orders and cancels construction jobs on behalf of the build screens. Ordering
 * wraps a facility in the transaction that fits its class and hands it to the row proxy, which is
 * also where running jobs are looked up.
 */
#include "game/view/build/Jobs.h"

#include "game/lang/LocaleManager.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/Model.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"

namespace quarn {

namespace {

Ref<ConstructionTransaction> makeJob(Facility* facility)
{
    if (auto* building = as<Building>(facility))
        return make<BuildTransaction>(building);
    if (auto* tech = as<Tech>(facility))
        return make<TechTransaction>(tech);
    if (auto* fleet = as<Fleet>(facility))
        return make<FleetTransaction>(fleet);
    // Whatever is not a building, technology or fleet is taken for a guard, so a new kind of
    // facility needs its own branch above.
    return make<GuardTransaction>(as<Guard>(facility));
}

} // namespace

LevelTransaction* findJob(const LeveledFacility* facility)
{
    if (const auto* building = as<const Building>(facility))
        return Model::buildRowProxy()->getBuildTransaction(building);
    return Model::buildRowProxy()->getTechTransaction(as<const Tech>(facility));
}

ConstructionTransaction* findSuccessor(const ConstructionTransaction* job)
{
    const TransactionQueue* queue = Model::buildRowProxy()->getQueue();
    if (!job || !queue)
        return nullptr;
    for (Transaction* member : queue->getList()) {
        auto* candidate = as<ConstructionTransaction>(member);
        // Compares class and ID instead of the address, so a job is recognised even as a new
        // object. The class keeps jobs of different kinds with equal IDs apart.
        if (typeid(*candidate) == typeid(*job) && candidate->getID() == job->getID())
            return candidate;
    }
    return nullptr;
}

void orderJob(Facility* facility, double amount)
{
    const Ref<ConstructionTransaction> job = makeJob(facility);
    // Only army jobs take the amount; for a building or technology it is ignored.
    if (auto* batch = as<ArmyTransaction>(job))
        batch->setAmount(amount);
    Progress::open();
    Model::buildRowProxy()->doRow(job);
}

void confirmCancel(const Callback<>& onConfirmed)
{
    MessageBox::open(LocaleManager::getString("Money.DELETETRANSACTION"), MessageBox::BOTH, onConfirmed);
}

void cancelJob(const ConstructionTransaction* job)
{
    if (!job)
        return;
    Progress::open();
    Model::buildRowProxy()->doCancelRow(job);
}

} // namespace quarn
