/*
 * Builds the menu strip out of a list of entries, a cell that shows an entry's icon, and a handler
 * that sends the notification of the picked entry. createMainMenu() joins the three on a
 * PagePanel. The icons are made once with the entries, and the cells only borrow them, so one icon
 * can pass from cell to cell.
 */
#include "game/view/main/MainMenu.h"

#include "framework/easymvc/Sender.h"
#include "framework/easyui/ListCell.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "game/model/core/Constants.h"
#include "game/sdk/ISDK.h"

namespace quarn {

namespace {

struct MenuEntry {
    /// It carries its own caption.
    Ref<MovieClip> icon;
    // The entry holds only views of its strings, so they must be constants or literals that
    // outlive the menu.
    std::string_view evt;
    std::string_view desc;
};

// The order here is the order of the list data. There are twelve fixed entries, and the forum
// follows as a thirteenth for every operator but OP_RUVO.
std::vector<MenuEntry> menuEntries()
{
    const auto entry = [](std::string_view symbol, std::string_view evt, std::string_view desc) {
        return MenuEntry{Library::create(symbol), evt, desc};
    };
    std::vector entries{entry("Main_Menu_Map", Constants::DO_MAP, "星系图"),
                        entry("Main_Menu_Nebula", Constants::DO_NEBULA, "星云"),
                        entry("Main_Menu_Legion", Constants::DO_LEGION, "军团"),
                        entry("Main_Menu_Trade", Constants::DO_TRADE, "市场"),
                        entry("Main_Menu_Daily", Constants::DO_DAILY, "每日"),
                        entry("Main_Menu_Kaogu", Constants::DO_KAOGU, "考古"),
                        entry("Main_Menu_Libao", Constants::DO_LIBAO, "礼包"),
                        entry("Main_Menu_Rank", Constants::DO_RANK, "排名"),
                        entry("Main_Menu_Market", Constants::DO_MARKET, "兑换"),
                        entry("Main_Menu_Achievement", Constants::DO_ACHIEVEMENT, "成就"),
                        entry("Main_Menu_Position", Constants::DO_POSITION, "位标"),
                        entry("Main_Menu_Friend", Constants::DO_FRIEND, "好友")};
    if (Constants::SDK->getOperatorID() != Constants::OP_RUVO)
        entries.push_back(entry("Main_Menu_Forum", Constants::DO_FORUM, "论坛"));
    return entries;
}

class MenuCell : public ListCell<MenuEntry> {
public:
    MenuCell()
        : ListCell("Main_MenuCellMC")
    {}

    // While the strip slides, another cell may have taken the icon already; then this removes nothing.
    void reset() override { clip().removeChild(std::exchange(m_icon, nullptr)); }

    // The icon belongs to the entry and not to the cell, so adding it here takes it away from a
    // cell that still shows it. m_icon remembers it for reset().
    void show(const MenuEntry& entry) override
    {
        m_icon = entry.icon;
        DisplayObjectUtils::stopAll(m_icon);
        m_icon->setX(5);
        clip().addChild(m_icon);
    }

private:
    Ref<MovieClip> m_icon;
};

// Sends the picked entry's notification, then clears the selection. The listener hears changes of
// selection, so an entry left selected could not be picked twice running. Silence keeps the
// clearing itself from being heard as another change.
void _onPick(Event& event)
{
    auto* menu = as<PagePanel>(event.currentTarget());
    if (const auto* entry = menu->getSelectedItem().as<MenuEntry>())
        Sender::getInstance().sendNotification(entry->evt);
    const Silence quiet(menu);
    menu->setSelectedIndex(-1);
}

} // namespace

Ref<PagePanel> createMainMenu(DisplayObject* placed)
{
    auto menu = PagePanel::createPagePanelOnStage(placed, false, 1, 7);
    // The cell class is set before the data that it has to draw.
    menu->setCellRender(cellClass<MenuCell>());
    menu->addSelectionChangedListener(_onPick);
    menu->setListData(menuEntries());
    return menu;
}

} // namespace quarn
