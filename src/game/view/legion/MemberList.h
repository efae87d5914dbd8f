#pragma once

#include "game/view/common/PlayerListPage.h"

namespace quarn {

/// The legion's members, whom officers can promote, demote and expel.
class MemberList : public PlayerListPage {
public:
    explicit MemberList(DisplayObject* view);

private:
    NotificationHandler reloading(std::string_view stringID);
};

} // namespace quarn
