#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// One line of chat.
class Chat : public Object {
public:
    /// The channels: system, general, legion, private, loudspeaker.
    static BasicObject* SYSTEM() { return getChannelByID(-1); }
    static BasicObject* ZONGHE() { return getChannelByID(0); }
    static BasicObject* LEGION() { return getChannelByID(1); }
    static BasicObject* PLAYER() { return getChannelByID(2); }
    static BasicObject* LABA() { return getChannelByID(3); }

    /// An unknown number keeps the channel.
    void setType(int typeID);
    BasicObject* getType() const { return m_type; }

    void setFromPlayer(std::string fromPlayer) { m_fromPlayer = std::move(fromPlayer); }
    const std::string& getFromPlayer() const { return m_fromPlayer; }
    /// -1 for a sender without a legion.
    void setFromLeagueID(int fromLeagueID) { m_fromLeagueID = fromLeagueID; }
    int getFromLeagueID() const { return m_fromLeagueID; }
    /// The receiver of a private line.
    void setToPlayer(std::string toPlayer) { m_toPlayer = std::move(toPlayer); }
    const std::string& getToPlayer() const { return m_toPlayer; }
    void setContent(std::string content) { m_content = std::move(content); }
    const std::string& getContent() const { return m_content; }

private:
    static BasicObject* getChannelByID(int id);

    Ref<BasicObject> m_type = ZONGHE();
    std::string m_fromPlayer;
    int m_fromLeagueID = -1;
    std::string m_toPlayer;
    std::string m_content;
};

} // namespace quarn
