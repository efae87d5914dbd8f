#pragma once

#include "game/model/RemoteProxy.h"
#include "game/model/core/Chat.h"
#include "runtime/time/IntervalTimer.h"

#include <array>

namespace quarn {

/// Polls for chat lines, keeps the newest, and posts the commander's own.
class ChatProxy : public RemoteProxy {
public:
    /// `std::vector<Ref<Chat>>`: all the kept lines, oldest first.
    static constexpr std::string_view GETMESSAGECOMPLETED = "com.vorn.mobile.quarn.model.ChatProxy.getMessageCompleted";
    static constexpr std::string_view GETMESSAGEFAILED = "com.vorn.mobile.quarn.model.ChatProxy.getMessageFailed";

    static constexpr std::string_view INSERTSUCCESS = "com.vorn.mobile.quarn.model.ChatProxy.insertSuccess";
    static constexpr std::string_view INSERTFAILED = "com.vorn.mobile.quarn.model.ChatProxy.insertFailed";

    static constexpr int POLL_INTERVAL = 30'000;
    /// The least time from one confirmed post to the next.
    static constexpr int POST_GAP = 5000;
    static constexpr std::size_t MAX_LINES = 30;

    ChatProxy();

    /// Empties the lines and polls periodically until `stop`.
    void start();
    void stop();

    /// Polls now, and keeps the three channel filters for later polls.
    void getMessage(bool flag1, bool flag2, bool flag3);
    /// Polls now with the kept filters.
    void getMessage1();

    /// Posts on one of `Chat`'s channels. A private text is the receiver's name, a blank and the message. A text with
    /// nothing to say is dropped without a notification.
    void insertMessage(const BasicObject* channel, const std::string& text);

private:
    void _onLines(const Value& answer);
    void _onPollFailed(const Value& failure);
    void postponePoll();

    IntervalTimer m_pollTimer;
    std::array<bool, 3> m_flags{true, true, true};
    /// The server's time of the last answer; it outlasts a logout.
    std::string m_cursor;
    std::optional<Millis> m_lastPostTime;
    std::vector<Ref<Chat>> m_lines;
};

} // namespace quarn
