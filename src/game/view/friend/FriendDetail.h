#pragma once

#include "game/view/Screen.h"
#include "game/view/common/PagedList.h"

namespace quarn {

class Icon;
class Player;
class Tab;

/// Another commander's profile, news and shared reports. It also ends the friendship.
class FriendDetail : public Screen {
public:
    FriendDetail();
    ~FriendDetail() override;

    /// The body is a `Player` with at least a name and a portrait.
    void onOpen(const Notification& notification) override;

private:
    void request(int page, const std::string&);

    void _onDetail(const Notification& answer);
    void _onPick();
    void _onDelete();
    void _onDeleted();

    Ref<Icon> m_portrait;
    Ref<Tab> m_tab;
    Ref<PagedList> m_entries;
    Ref<Player> m_player;
};

} // namespace quarn
