#pragma once

#include "game/view/ClipMediator.h"
#include "game/view/common/PagedList.h"

namespace quarn {

/// A tab page that lists players from the server. Each showing asks again for the page that was last listed.
class PlayerListPage : public ClipMediator {
public:
    void onOpen(const Notification&) override { m_players->load(m_players->page(), ""); }

protected:
    /// Where the rows come from: the request, and the notifications that answer it.
    struct Source {
        PagedList::Request request;
        std::string_view completed;
        std::string_view failed;
    };

    PlayerListPage(DisplayObject* view, CellClass cell, const Source& source,
                   std::initializer_list<Interest> interests = {});

    PagedList& players() const { return *m_players; }
    /// The handler of an action that has changed the list: fetches it again and shows the language text, if any.
    NotificationHandler refreshing(std::string_view stringID = {});

private:
    Ref<PagedList> m_players;
};

} // namespace quarn
