/*
 * Leads from the menu to the map, on to a slot's detail and then to the dispatch screen. Each step
 * listens for the next screen's opening and for its own screen's closing, which leads one step
 * back. On the map the pointer waits for the slots to load, because a colony mission points at a
 * row that depends on them.
 */
#include "game/view/task/guide/BattleGuider.h"

#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/core/Constants.h"

namespace quarn {

namespace {

/// The rows of the galaxy map.
constexpr double FirstRowY = 175;
// Row 1 lies at 175, so position 4 gives 175 + 3 * 85 = 430.
constexpr double RowPitch = 85;

/// The position of the empty slot nearest to the current planet's; the first of two as near.
std::optional<int> nearestEmptySlot(const std::vector<Ref<Star>>& slots)
{
    const double here = ProxyUtils::getCurrentLocation().value_or(Location(0)).getZ();
    std::optional<int> nearest;
    for (const Star* slot : slots) {
        if (!slot || !slot->isEmpty())
            continue;
        // The strict comparison keeps the earlier slot on a tie: from position 5, with 3 and 7
        // empty and listed in that order, 3 stays.
        if (const int z = slot->getLocation().getZ(); !nearest || std::abs(z - here) < std::abs(*nearest - here))
            nearest = z;
    }
    return nearest;
}

} // namespace

BattleGuider::BattleGuider(std::string_view kind)
    : MenuGuider("Guide_BattleMC", Constants::DO_MAP)
    , m_kind(kind)
{}

// Leaves the pointer blank; `_onSlots` sets it once the slots have arrived.
void BattleGuider::showScreen()
{
    stop();
    onLeaving(find("Map.mc"), {this, &BattleGuider::showMenu});
    on(StarProxy::GETSTARCOMPLETED, {this, &BattleGuider::_onSlots});
    on(Constants::DO_MAPDETAIL, {this, &BattleGuider::showSlot});
}

// Runs again for each load while the map is open, so a colony pointer follows the slots of the
// galaxy now shown.
void BattleGuider::_onSlots(const Notification& loaded)
{
    if (m_kind != COLONY)
        return point(find("Map.mc"), "map");
    const auto* slots = loaded.body<std::vector<Ref<Star>>>();
    if (const auto z = slots ? nearestEmptySlot(*slots) : std::nullopt)
        point(find("Map.mc"), "map1", {0, FirstRowY + (*z - 1.0) * RowPitch});
}

void BattleGuider::showSlot()
{
    stop();
    point(find("MapDetail.mc"), m_kind);
    onLeaving(find("MapDetail.mc"), {this, &BattleGuider::_onSlotClosed});
    on(Constants::DO_BATTLE, {this, &BattleGuider::_onDispatch});
}

// The map may already be loaded when the detail closes, so this points at once and does not wait
// for another load.
void BattleGuider::_onSlotClosed()
{
    showScreen();
    point(find("Map.mc"), "map");
}

void BattleGuider::_onDispatch()
{
    showDispatch("Battle.mc", "Battle.fleetMaxBtn", {this, &BattleGuider::showSlot});
}

} // namespace quarn
