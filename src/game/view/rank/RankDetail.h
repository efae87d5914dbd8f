#pragma once

#include "game/view/Screen.h"

namespace quarn {

class Icon;
class Player;
class RankScore;

/// A ranked player's card: place, score and achievements, with a friend request and a mail to that player.
class RankDetail : public Screen {
public:
    RankDetail();
    ~RankDetail() override;

    /// The body is the ranking's row.
    void onOpen(const Notification& notification) override;

private:
    void showAchievements(const RankScore& row);
    void _onAdd();

    Ref<Icon> m_portrait;
    Ref<MovieClip> m_sheet;
    Ref<Player> m_player;
};

} // namespace quarn
