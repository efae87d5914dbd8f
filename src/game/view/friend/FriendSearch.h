#pragma once

#include "game/view/common/PlayerListPage.h"

namespace quarn {

/// Finds commanders by name, to ask for their friendship.
class FriendSearch : public PlayerListPage {
public:
    explicit FriendSearch(DisplayObject* view);

    /// The last search stays as it is.
    void onOpen(const Notification&) override {}
};

} // namespace quarn
