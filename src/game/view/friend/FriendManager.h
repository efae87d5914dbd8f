#pragma once

#include "game/view/Screen.h"
#include "game/view/common/TabPages.h"

namespace quarn {

/// The frame around the friends, the friend requests, the black list and the search. It reopens on the tab last shown.
class FriendManager : public Screen {
public:
    FriendManager();

    void onOpen(const Notification&) override { m_pages->openSelected(); }

private:
    Ref<TabPages> m_pages;
};

} // namespace quarn
