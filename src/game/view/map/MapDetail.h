#pragma once

#include "game/view/Screen.h"

namespace quarn {

class Star;

/// One planet slot, and what the commander may do there. That follows from whose it is.
class MapDetail : public Screen {
public:
    MapDetail();
    ~MapDetail() override;

    /// The body is the slot's `Star`. The type "note" offers to delete the bookmark instead of adding one.
    void onOpen(const Notification& notification) override;

private:
    void showFacts();
    void showActions();
    Button* buttonNamed(std::string_view name) const;

    void _onAddBookmark();
    void _onDeleteBookmark();
    void _onAddFriend();

    Ref<Star> m_star;
};

} // namespace quarn
