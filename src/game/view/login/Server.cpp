/*
 * Fills a list with server entries and passes the picked one to the callback given at
 * construction. Each cell draws its entry from the data alone, so a change of the entries shows
 * only after another call of show.
 */
#include "game/view/login/Server.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/ListCell.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

namespace quarn {

namespace {

class ServerCell : public ListCell<ServerEntry> {
public:
    ServerCell()
        : ListCell("Login_ServerCellMC")
    {}

    void reset() override { clip().text("txt")->setText(""); }

private:
    void show(const ServerEntry& server) override
    {
        TextField* txt = clip().text("txt");
        txt->setText(concat(server.id, "区    ", server.name, "    ", server.isRecommend ? "推荐" : ""));
        // Red marks the entry whose own isSelected flag is set, whatever the list has selected.
        txt->setTextColor(server.isSelected ? 0xFF0000 : 0xFFFFFF);
    }
};

} // namespace

Server::Server(Callback<const ServerEntry&> onPick)
    : LoginPage("Login_ServerMC")
    , m_list(DataList::createDataListOnStage(m_clip->clip("list"), cellClass<ServerCell>()))
    , m_onPick(std::move(onPick))
{
    m_list->setVerticalGap(5);
    m_list->addSelectionChangedListener({this, &Server::_onPick});
}

void Server::show(const std::vector<ServerEntry>& servers)
{
    m_list->setListData(servers);
}

void Server::_onPick()
{
    // With nothing selected the callback is not called.
    if (const auto* server = m_list->getSelectedItem().as<ServerEntry>())
        m_onPick(*server);
}

} // namespace quarn
