/*
 * Runs the tabbed panel of facilities on the main screen. The tab's index picks the panel, its
 * data and the scene notification, and paint brings the three together after a login, a refresh or
 * a tab change. Another sender can switch the tab with a scene notification whose body is true;
 * the change then runs through _onTabChanged like a player's own. Picking a cell opens the
 * facility's detail and clears the selection.
 */
#include "game/view/main/Console.h"

#include "framework/easyui/ListCell.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/LoginProxy.h"
#include "game/model/core/facility/Army.h"
#include "game/model/core/facility/LeveledFacility.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/tools/Facilities.h"
#include "game/view/common/ConsoleOrder.h"

#include <array>

namespace quarn {

namespace {

// Holds what both kinds of cell share, the name and the icon. Members of ListCell need "this->"
// here because that base depends on Kind.
template<class Kind>
class FacilityCell : public ListCell<Kind> {
public:
    void reset() override
    {
        m_icon->clear();
        this->clip().text("nameTxt")->setText("");
    }

protected:
    explicit FacilityCell(std::string_view symbol)
        : ListCell<Kind>(symbol)
        , m_icon(LoadIcon::createLoadIconOnStage(this->clip().child("icon")))
    {}

    void show(const Kind& facility) override
    {
        this->clip().text("nameTxt")->setText(facility.getName());
        // While the cell is adjusting only the name is written, and no icon is loaded.
        if (!this->isAdjusting())
            m_icon->load(iconPathOf(&facility, "78"));
    }

private:
    Ref<LoadIcon> m_icon;
};

class BuildTechCell : public FacilityCell<LeveledFacility> {
public:
    BuildTechCell()
        : FacilityCell("Main_BuildTechCellMC")
    {}

    void reset() override
    {
        FacilityCell::reset();
        // The level is written on reset rather than in show, and is blank when the cell holds no
        // item.
        clip().text("lvTxt")->setText(getItem() ? toText(getItem()->getLevel()) : "");
    }
};

class ArmyCell : public FacilityCell<Army> {
public:
    ArmyCell()
        : FacilityCell("Main_ArmyCellMC")
    {}

    void reset() override
    {
        FacilityCell::reset();
        clip().text("amountTxt")->setNumber(getItem() ? getItem()->getAmount() : 0);
    }
};

struct TabParts {
    std::string_view panel;
    std::string_view key;
    std::string_view scene;
    bool showsUnits;
};

// The order is binding: one index serves the tab, this table, m_panels and ConsoleTab, so a new
// entry needs the same place in each.
constexpr std::array<TabParts, 4> Tabs{{{"buildPanel", "Console.buildingPanel", Constants::DO_BUILDING, false},
                                        {"techPanel", "Console.techPanel", Constants::DO_TECH, false},
                                        {"fleetPanel", "Console.fleetPanel", Constants::DO_FLEET, true},
                                        {"guardPanel", "Console.guardPanel", Constants::DO_GUARD, true}}};

} // namespace

Console::Console(MovieClip* mc)
    : ClipMediator(mc, {{LoginProxy::DOLOGINCOMPLETED, &Console::paint},
                        {LoginProxy::GETREFRESHCOMPLETED, &Console::paint},
                        Constants::DO_BUILDING,
                        Constants::DO_TECH,
                        Constants::DO_FLEET,
                        Constants::DO_GUARD,
                        Constants::DO_CLOSECHAT})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
{
    // Selected before the listener is added, because _onTabChanged would paint a panel that does
    // not exist yet.
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({this, &Console::_onTabChanged});

    for (const TabParts& tab : Tabs) {
        auto panel = PagePanel::createPagePanelOnStage(clip().child(tab.panel), false, 1, ConsoleCellsPerPage);
        panel->setHorizontalGap(6);
        panel->setCellRender(tab.showsUnits ? cellClass<ArmyCell>() : cellClass<BuildTechCell>());
        panel->addSelectionChangedListener({this, &Console::_onPick});
        // Only the first panel stays on display, to match the selected tab 0.
        if (!m_panels.empty())
            panel->removeFromParent();
        DisplayObjectMap::addDisplayObject(tab.key, panel);
        m_panels.push_back(panel);
    }
    DisplayObjectMap::addDisplayObject("Console.panel", mc);
    DisplayObjectMap::addDisplayObject("Console.tab", m_tab);
}

void Console::handleNotification(const Notification& notification)
{
    // The console's own scene notifications carry no body, and so select nothing.
    for (int index = 0; index < std::ssize(Tabs); ++index) {
        // DO_TECH with a true body selects index 1. The paint that follows sends DO_TECH again
        // without a body, which stops here instead of going round.
        if (notification.getName() == Tabs[index].scene && notification.getBody().valueOr(false))
            m_tab->setSelectedIndex(index);
    }
}

void Console::paint()
{
    const int index = m_tab->getSelectedIndex();
    PagePanel* panel = m_panels.at(index);
    panel->setListData(consoleOrder(static_cast<ConsoleTab>(index)));
    // Puts the panel back after a tab change has removed it; on a plain repaint it is already
    // there.
    clip().addChild(panel);
    panel->paintImmediately();
    // Background listens for this and swaps its scene to match the tab, also on a repaint.
    sendNotification(Tabs[index].scene);
}

void Console::_onTabChanged()
{
    // The tab left behind is not known here, so each panel is cleared and removed, and paint adds
    // the current one.
    for (PagePanel* panel : m_panels) {
        panel->setSelectedIndex(-1);
        panel->removeFromParent();
    }
    paint();
}

void Console::_onPick(const Event& event)
{
    // The four panels share this listener, so the one picked from is taken from the event.
    auto* panel = as<PagePanel>(event.currentTarget());
    openDetailOf(panel->getSelectedItem().as<Facility>(), "removeAll");
    // Without a selection left, the same facility can be picked again. Silence is there because
    // clearing is also a selection change.
    const Silence quiet(panel);
    panel->setSelectedIndex(-1);
}

} // namespace quarn
