#pragma once

#include "game/view/common/PlayerListPage.h"

namespace quarn {

/// The commander's friends. A row opens that friend's detail.
class FriendList : public PlayerListPage {
public:
    explicit FriendList(DisplayObject* view);

    /// After a deletion the detail asks for the first page as it closes.
    void expectFirstPage() { players().expect(1); }

private:
    void _onPick();
};

} // namespace quarn
