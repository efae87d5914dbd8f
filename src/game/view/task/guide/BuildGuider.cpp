/*
 * Takes over from the console steps once the target's detail is open, and follows the order from
 * there. A placed order either ends the guide or leads to its cell in the construction strip and
 * on to the speed-up dialog. The order is looked up in the queue again at each of these steps and
 * never stored, since queue and cells can change in between.
 */
#include "game/view/task/guide/BuildGuider.h"

#include "framework/easyui/ComboBox.h"
#include "framework/easyui/IntAmountInput.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Constants.h"

namespace quarn {

namespace {

/// The entry of the speed-up dialog's currency box.
constexpr int StarCores = 1;

} // namespace

BuildGuider::BuildGuider(Facility* target, int amount, bool speedUp)
    : ConsoleGuider("Guide_BuildMC", target)
    , m_amount(amount)
    , m_speedUp(speedUp)
{}

// The order may already be queued when the guide starts, for instance placed earlier. The console
// step is then left at once, for the strip or for the end of the guide.
void BuildGuider::start(Task* task)
{
    ConsoleGuider::start(task);
    if (findQueued().order)
        _onOrdered();
}

// Cells are numbered by place in the queue, counting orders of every kind: the third order belongs
// to "BuildList.TransactionCell2". A missing queue or cell gives an empty result.
BuildGuider::Queued BuildGuider::findQueued() const
{
    const TransactionQueue* queue = Model::buildRowProxy()->getQueue();
    if (!queue)
        return {};
    const Facility& wanted = *target();
    for (int slot = -1; Transaction * order : queue->getList()) {
        ++slot;
        const Facility& facility = *as<ConstructionTransaction>(order)->getFacility();
        if (typeid(facility) != typeid(wanted))
            continue;
        // Only the first order of the target's kind counts. Ids are compared, since a refit changes a unit's name.
        Sprite* cell = find(concat("BuildList.TransactionCell", slot));
        return cell && facility.getID() == wanted.getID() ? Queued{order, cell} : Queued{};
    }
    return {};
}

std::string BuildGuider::tabLabel() const
{
    return concat("tab", position().tab);
}

std::string BuildGuider::cellLabel() const
{
    return concat("build", position().cell);
}

void BuildGuider::showDetail()
{
    stop();
    const bool isArmy = as<Army>(target());
    Sprite* detail = find(isArmy ? "Fleet.ArmyDetail" : "Build.BuildDetail");
    if (isArmy)
        find<IntAmountInput>("Fleet.inputTxt")->setValue(m_amount);
    onLeaving(detail, {this, &BuildGuider::showConsole});
    on(BuildRowProxy::ROWSUCCESS, {this, &BuildGuider::_onOrdered});

    // With the button hidden or disabled the pointer stays blank, but the step still listens, so
    // closing the detail leads back to the console.
    const auto* orderBtn = find<Button>(isArmy ? "Fleet.buildBtn" : "Build.updateBtn");
    if (orderBtn->isVisible() && orderBtn->isEnabled())
        point(detail, isArmy ? "army" : as<Building>(target()) ? "building" : "tech");
}

void BuildGuider::_onOrdered()
{
    m_speedUp ? showStrip() : destroy();
}

// Also reached when the order completes. If the strip no longer shows it, the pointer stays blank,
// and only a change of tab or page in the console leads on.
void BuildGuider::showStrip()
{
    stop();
    if (Sprite* cell = findQueued().cell) {
        point(cell, "speed");
        on(Constants::DO_SPEED, {this, &BuildGuider::_onSpeed});
        // A snapshot builds the queue anew, and the order may move to another cell.
        on(LoginProxy::DOLOGINCOMPLETED, {this, &BuildGuider::showStrip});
    }
}

// The dialog can be opened for any order. One for another order is ignored, and the step at the
// strip goes on.
void BuildGuider::_onSpeed(const Notification& opening)
{
    Transaction* order = findQueued().order;
    if (!order || opening.body<Transaction>() != order)
        return;
    stop();
    Sprite* dialog = find("Speed.mc");
    // Completion, a stop and closing the dialog all return to the strip, which decides from the
    // queue whether there is still something to point at.
    on(order, Transaction::ON_COMPLETED, {this, &BuildGuider::showStrip});
    on(order, Transaction::ON_STOP, {this, &BuildGuider::showStrip});
    onLeaving(dialog, {this, &BuildGuider::showStrip});
    find<ComboBox>("Speed.cbo")->setSelectedIndex(StarCores);
    point(dialog, "lijin");
}

} // namespace quarn
