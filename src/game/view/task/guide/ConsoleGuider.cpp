/*
 * Works out where the target stands in the console and points the way there: tab first, then page,
 * then cell. `showConsole` is run again after each change and compares the present state with that
 * position, so the player may wander off and still be led back. Once the target's own detail
 * opens, the subclass takes over in `showDetail`.
 */
#include "game/view/task/guide/ConsoleGuider.h"

#include "framework/easyui/PagePanel.h"
#include "framework/easyui/Tab.h"
#include "game/model/core/Constants.h"
#include "game/model/core/facility/Army.h"

#include <algorithm>

namespace quarn {

namespace {

/// By `ConsoleTab`.
constexpr std::string_view PanelKeys[] = {"Console.buildingPanel", "Console.techPanel", "Console.fleetPanel",
                                          "Console.guardPanel"};

} // namespace

ConsoleGuider::ConsoleGuider(std::string_view symbol, Facility* target)
    : Guider(symbol)
    , m_target(target)
{
    // The index within a tab's order is split into page and cell, both from 0: with six cells to a
    // page, index 8 would be page 1, cell 2. A target found in no tab leaves all three at 0.
    for (int tab = 0; tab < std::ssize(PanelKeys); ++tab) {
        const auto facilities = consoleOrder(static_cast<ConsoleTab>(tab));
        if (const auto found = std::ranges::find(facilities, target, &Ref<Facility>::get); found != facilities.end()) {
            const auto index = static_cast<int>(found - facilities.begin());
            m_position = {tab, index / ConsoleCellsPerPage, index % ConsoleCellsPerPage};
        }
    }
}

void ConsoleGuider::start(Task*)
{
    always(find<Tab>("Console.tab"), SelectionEvent::CHANGED, {this, &ConsoleGuider::showConsole});
    always(find<PagePanel>(PanelKeys[m_position.tab]), StateEvent::CHANGED, {this, &ConsoleGuider::showConsole});
    showConsole();
}

// The pointer is added to the console's parent, so the console's own offset is passed along. The
// detail's opening is listened for only when tab and page are right; before that, the lasting
// listeners lead back here.
void ConsoleGuider::showConsole()
{
    stop();
    const Sprite* console = find("Console.panel");
    const auto show = [&](std::string_view label) { point(console->parent(), label, {console->x(), console->y()}); };

    if (find<Tab>("Console.tab")->getSelectedIndex() != m_position.tab)
        return show(tabLabel());
    // The labels say which way the list has to slide.
    if (const int page = find<PagePanel>(PanelKeys[m_position.tab])->getCurrentPageIndex(); page != m_position.page)
        return show(page < m_position.page ? "left" : "right");
    show(cellLabel());
    on(as<Army>(m_target) ? Constants::DO_ARMYDETAIL : Constants::DO_BUILDDETAIL, {this, &ConsoleGuider::_onDetail});
}

// Another facility's detail does not count: the pointer returns to the target's cell and the step
// listens anew.
void ConsoleGuider::_onDetail(const Notification& opening)
{
    opening.body<Facility>() == target() ? showDetail() : showConsole();
}

} // namespace quarn
