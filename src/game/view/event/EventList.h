#pragma once

#include "framework/easyui/DataList.h"
#include "framework/easyui/Page.h"
#include "framework/easyui/Tab.h"
#include "game/view/Screen.h"

namespace quarn {

/// The own, the hostile and the friends' fleet movements, a page at a time, each counting down to its arrival.
class EventList : public Screen {
public:
    EventList();

    void onOpen(const Notification&) override { loadFirstPage(); }
    void onClose(const Notification&) override { resetPager(); }

private:
    void resetPager();
    void loadFirstPage();
    void loadPage();
    void request();

    void _onLoaded(const Notification& notification);
    void _onLoadFailed(const Notification& notification);
    void _onRecalled();
    void _onArrival();
    void _onPick();

    Ref<Tab> m_tab;
    Ref<DataList> m_list;
    Ref<Page> m_page;
    Subscriptions m_arrivals;
    bool m_isLoading = false;
};

} // namespace quarn
