#include "game/view/event/EventList.h"

#include "framework/easyui/ListCell.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/view/common/ServerClock.h"
#include "game/view/event/MovementViewer.h"

namespace quarn {

namespace {

class EventCell : public ListCell<BattleTransaction> {
public:
    EventCell()
        : ListCell("Event_CellMC")
        , m_viewer(make<MovementViewer>(clip()))
    {}

    void reset() override
    {
        m_viewer->show(nullptr);
        clip().child("arrow")->setVisible(false);
    }

private:
    void show(const BattleTransaction&) override
    {
        m_viewer->show(getItem());
        clip().child("arrow")->setVisible(true);
    }

    Ref<MovementViewer> m_viewer;
};

} // namespace

EventList::EventList()
    : Screen("Event_MC", {{BattleProxy::GETEVENTCOMPLETED, &EventList::_onLoaded},
                          {BattleProxy::GETEVENTFAILED, &EventList::_onLoadFailed},
                          {BattleProxy::CALLBACKSUCCESS, &EventList::_onRecalled},
                          {BattleProxy::CALLBACKFAILED, &EventList::showFailure}})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<EventCell>()))
    , m_page(Page::createPageOnStage(clip().child("page")))
{
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({this, &EventList::loadFirstPage});
    m_page->addStateChangedListener({this, &EventList::loadPage});
    m_list->addSelectionChangedListener({this, &EventList::_onPick});
    m_list->setVerticalGap(8);
    showServerClock(field("timeTxt"));
}

void EventList::resetPager()
{
    const Silence quiet(m_page);
    m_page->setMaximum(1);
}

void EventList::loadFirstPage()
{
    resetPager();
    loadPage();
}

void EventList::loadPage()
{
    Progress::open();
    request();
}

void EventList::request()
{
    m_isLoading = true;
    Model::battleProxy()->doGetEvent(m_tab->getSelectedIndex(), m_page->getIntValue());
}

void EventList::_onLoaded(const Notification& notification)
{
    m_isLoading = false;
    Progress::close();
    const auto& [movements, totalPage] = *notification.body<PagedResult<BattleTransaction>>();
    const Silence quiet(m_list, m_page);
    m_list->setListData(movements);
    m_list->setSelectedIndex(-1);
    m_page->setMaximum(totalPage);
    clip().child("emptyHint")->setVisible(movements.empty());

    // The countdowns are the screen's and not the rows', which are bound anew at every scroll step.
    m_arrivals.clear();
    for (BattleTransaction* movement : movements) {
        m_arrivals.add(movement, Transaction::ON_COMPLETED, {this, &EventList::_onArrival});
        movement->start();
    }
}

void EventList::_onLoadFailed(const Notification& notification)
{
    m_isLoading = false;
    showFailure(notification);
}

void EventList::_onRecalled()
{
    Progress::close();
    request();
}

void EventList::_onArrival()
{
    // A closed screen would not hear the answer, and so would never close the busy popup.
    const bool isOpen = isAlwaysHandleNotification();
    if (isOpen && !m_isLoading)
        loadFirstPage();
}

void EventList::_onPick()
{
    const Any movement = m_list->getSelectedItem();
    const Silence quiet(m_list);
    m_list->setSelectedIndex(-1);
    if (movement.hasValue())
        sendNotification(Constants::DO_EVENTDETAIL, movement);
}

} // namespace quarn
