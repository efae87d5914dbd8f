#pragma once

#include "game/view/common/PlayerListPage.h"

namespace quarn {

/// The players whom the commander has blocked.
class FriendBlackList : public PlayerListPage {
public:
    explicit FriendBlackList(DisplayObject* view);
};

} // namespace quarn
