/*
 * Holds one news entry as plain values: the player it concerns, a friend flag, the content and a
 * time. The time is kept as the text it was given, with no parsing or check, and the flag is false
 * until set.
 */
#pragma once

#include "game/model/core/Player.h"

namespace quarn {

/// One line of news about a friend.
class News : public BasicObject {
public:
    void setPlayer(Player* player) { m_player = player; }
    Player* getPlayer() const { return m_player; }
    void setFriend(bool isFriend) { m_friend = isFriend; }
    bool isFriend() const { return m_friend; }
    void setContent(std::string content) { m_content = std::move(content); }
    const std::string& getContent() const { return m_content; }
    void setTime(std::string time) { m_time = std::move(time); }
    const std::string& getTime() const { return m_time; }

private:
    Ref<Player> m_player;
    bool m_friend = false;
    std::string m_content;
    std::string m_time;
};

} // namespace quarn
