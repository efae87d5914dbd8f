#pragma once

#include "framework/easyui/Tab.h"
#include "game/view/Screen.h"
#include "game/view/common/PagedList.h"

namespace quarn {

/// The own, the hostile and the friends' fleet movements, a page at a time, each counting down to its arrival.
class EventList : public Screen {
public:
    EventList();

    void onOpen(const Notification&) override { m_movements->restart(); }

private:
    void request(int page);

    void _onLoaded(const Notification& notification);
    void _onLoadFailed(const Notification& notification);
    void _onRecalled();
    void _onArrival();
    void _onPick();

    Ref<Tab> m_tab;
    Ref<PagedList> m_movements;
    Subscriptions m_arrivals;
    bool m_isLoading = false;
};

} // namespace quarn
