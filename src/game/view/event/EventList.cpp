/*
 * Lists fleet movements by tab and page, and asks for them again when one arrives. Opening the
 * screen or changing the tab restarts the PagedList, which calls back into request(); the answer
 * goes to _onLoaded, which fills the rows and follows each movement's completion. m_isLoading
 * spans a request and its answer, so that arrivals in between do not ask a second time. A picked
 * row is handed on to the detail screen.
 */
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

    // Showing null also takes the viewer's listeners off the old movement, so an emptied row stops
    // following its countdown.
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
    , m_movements(make<PagedList>(clip(), cellClass<EventCell>(),
                                  PagedList::Request{this, [this](int page, const std::string&) { request(page); }}))
{
    // Selected before the listener is added, so that building the screen does not restart the
    // list; onOpen does that.
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({m_movements, &PagedList::restart});
    m_movements->list()->addSelectionChangedListener({this, &EventList::_onPick});
    showServerClock(field("timeTxt"));
}

void EventList::request(int page)
{
    m_isLoading = true;
    Model::battleProxy()->doGetEvent(m_tab->getSelectedIndex(), page);
}

void EventList::_onLoaded(const Notification& notification)
{
    m_isLoading = false;
    const auto& [movements, totalPage] = *notification.body<PagedResult<BattleTransaction>>();
    m_movements->showRows(movements, totalPage);

    // The countdowns are the screen's and not the rows', which are bound anew at every scroll step.
    m_arrivals.clear();
    for (BattleTransaction* movement : movements) {
        // Subscribed before start(), so that a completion is heard from the first moment the
        // countdown runs.
        m_arrivals.add(movement, Transaction::ON_COMPLETED, {this, &EventList::_onArrival});
        movement->start();
    }
}

void EventList::_onLoadFailed(const Notification& notification)
{
    // Cleared on failure too, or _onArrival would go on ignoring arrivals.
    m_isLoading = false;
    m_movements->fail(notification);
}

void EventList::_onRecalled()
{
    Progress::close();
    m_movements->refresh();
}

void EventList::_onArrival()
{
    // A closed screen would not hear the answer, and so would never close the busy popup.
    const bool isOpen = isAlwaysHandleNotification();
    if (isOpen && !m_isLoading)
        m_movements->restart();
}

void EventList::_onPick()
{
    DataList* list = m_movements->list();
    const Any movement = list->getSelectedItem();
    const Silence quiet(list);
    // The item is taken out first, because dropping the selection would lose it. With nothing
    // selected, the same row can be picked again.
    list->setSelectedIndex(-1);
    if (movement.hasValue())
        sendNotification(Constants::DO_EVENTDETAIL, movement);
}

} // namespace quarn
