#pragma once

#include "game/view/common/PlayerListPage.h"

namespace quarn {

/// The friend requests that wait for the commander's answer.
class FriendApplyList : public PlayerListPage {
public:
    explicit FriendApplyList(DisplayObject* view);
};

} // namespace quarn
