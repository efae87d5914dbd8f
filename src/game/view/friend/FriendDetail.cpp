/*
 * Shows a commander's profile above a paged list of news or reports, chosen by the tab. onOpen
 * shows what the notification's player already carries and asks for the rest; only when _onDetail
 * has filled in the profile does it restart the list, which calls request() for the first page.
 * Deleting the friend ends in _onDeleted, which reloads the friend list and closes the screen.
 * m_player is the one commander that all these requests are about.
 */
#include "game/view/friend/FriendDetail.h"

#include "framework/easyui/ListCell.h"
#include "framework/easyui/Tab.h"
#include "framework/easyui/utils/Icon.h"
#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Rank.h"
#include "game/view/common/Players.h"
#include "game/view/common/Requests.h"

namespace quarn {

namespace {

constexpr int NewsTab = 0;

/// A line of news, or a shared report.
class DetailCell : public ListCell<BasicObject> {
public:
    DetailCell()
        : ListCell("Friend_DetailCellMC")
    {}

private:
    // News and reports share one cell, so the type of the entry picks both the frame and the
    // texts.
    void show(const BasicObject& entry) override
    {
        if (const auto* news = as<const News>(&entry)) {
            fill(1, news->getContent(), news->getTime());
        } else if (const auto* report = as<const Report>(&entry)) {
            const std::string origin =
                LocaleManager::getString("Friend.REPORTDETAIL", report->getFromUser(), report->getToLoc());
            // A report is shown without a time. The empty text is still written, or a reused cell
            // would keep the time of the news it showed before.
            fill(2, report->getName() + "  " + origin, "");
        }
    }

    void fill(int kindFrame, std::string_view text, std::string_view time)
    {
        clip().clip("kind")->gotoAndStop(kindFrame);
        clip().text("txt")->setText(text);
        clip().text("timeTxt")->setText(time);
    }
};

} // namespace

FriendDetail::FriendDetail()
    : Screen("Friend_DetailMC", {{FriendProxy::GETFRIENDDETAILCOMPLETED, &FriendDetail::_onDetail},
                                 {FriendProxy::DELETEFRIENDSUCCESS, &FriendDetail::_onDeleted},
                                 {FriendProxy::GETFRIENDDETAILFAILED, &FriendDetail::showFailure},
                                 {FriendProxy::DELETEFRIENDFAILED, &FriendDetail::showFailure}})
    , m_portrait(Icon::createIconOnStage(clip().child("icon")))
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_entries(make<PagedList>(clip(), cellClass<DetailCell>(), PagedList::Request(this, &FriendDetail::request)))
{
    // These answers go straight to the list; the screen itself handles only the profile and the
    // deletion.
    listen({{FriendProxy::GETNEWSCOMPLETED, {m_entries, &PagedList::show<News>}},
            {FriendProxy::GETREPORTCOMPLETED, {m_entries, &PagedList::show<Report>}},
            {FriendProxy::GETNEWSFAILED, {m_entries, &PagedList::fail}},
            {FriendProxy::GETREPORTFAILED, {m_entries, &PagedList::fail}}});
    m_entries->setModal(false);
    m_entries->list()->addSelectionChangedListener({this, &FriendDetail::_onPick});
    // Set before the listener is added, because a restart at this point would ask for entries
    // while m_player is still null.
    m_tab->setSelectedIndex(NewsTab);
    m_tab->addSelectionChangedListener({m_entries, &PagedList::restart});
    button("deleteBtn", {this, &FriendDetail::_onDelete});
}

FriendDetail::~FriendDetail() = default;

void FriendDetail::onOpen(const Notification& notification)
{
    m_player = notification.body<Player>();
    if (!m_player)
        return close();
    // Should the request fail, the commander shown must still be the one whom the delete button removes.
    field("playerNameTxt")->setText(m_player->getName());
    for (const char* name : {"locTxt", "legionTxt", "rankScoreTxt", "rankTxt", "lvTxt", "descTxt", "huoyueTxt"})
        field(name)->setText("");
    // The entries and the portrait of the commander shown before must not stand under the new name
    // while the answer is pending.
    m_entries->clear();
    m_portrait->clear();
    m_portrait->loadIcon(m_player->getPic());

    Progress::open();
    Model::friendProxy()->getFriendDetail(m_player);
}

void FriendDetail::_onDetail(const Notification& answer)
{
    // Compared by identity. If B is opened while the answer for A is pending, m_player is already
    // B, so A's late answer is dropped and the popup stays open for B's.
    if (answer.body<Player>() != m_player)
        return;
    Progress::close();
    const Rank* rank = m_player->getRank();
    field("locTxt")->setText(m_player->getLocation()->format());
    field("legionTxt")->setText(nameOf(m_player->getLegion()));
    field("rankScoreTxt")->setNumber(m_player->getScore());
    field("rankTxt")->setText(rank->getName());
    // The only level that the server tells of another commander is that of the military rank.
    field("lvTxt")->setNumber(rank->getLevel());
    field("descTxt")->setText(m_player->getDescription());
    showLastOnline(field("huoyueTxt"), *m_player);
    // The entries are asked for only now, so a failed profile request leaves the list empty.
    m_entries->restart();
}

void FriendDetail::request(int page, const std::string&)
{
    if (m_tab->getSelectedIndex() == NewsTab)
        Model::friendProxy()->getFriendNews(page, m_player);
    else
        Model::friendProxy()->getReportList(page, m_player);
}

void FriendDetail::_onPick()
{
    // A news entry or an empty selection gives null here, so only reports open a further screen.
    if (Report* report = m_entries->list()->getSelectedItem().as<Report>())
        sendNotification(Constants::DO_REPORTDETAIL, report);
}

void FriendDetail::_onDelete()
{
    Progress::open();
    Model::friendProxy()->deleteFriend(m_player);
}

void FriendDetail::_onDeleted()
{
    // FriendManager has told the friend list to expect page 1 on this same notification, so the
    // page asked for here must stay 1. The request goes out before the screen closes.
    const auto leave = [this] {
        Model::friendProxy()->getFriendList(1);
        close();
    };
    showOutcomeThen("Friend.DELSESUCCESS", {this, leave});
}

} // namespace quarn
