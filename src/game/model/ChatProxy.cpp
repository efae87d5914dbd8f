/*
 * Polls the server for chat lines and posts new ones. A timer and direct calls both lead to
 * `getMessage1`, which sends the stored cursor and filters; the answer moves the cursor on, adds
 * to the kept lines and announces them all. A confirmed post polls at once, so the commander's own
 * line need not wait for the timer.
 */
#include "game/model/ChatProxy.h"

#include "game/lang/LocaleManager.h"
#include "game/model/Answers.h"
#include "game/model/Service.h"

namespace quarn {

using namespace answers;

namespace {

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

Ref<Chat> readLine(const Value& row)
{
    if (row["content"].isNothing())
        return nullptr;
    const Ref<Chat> line = make<Chat>();
    line->setFromPlayer(row["from_user"].text());
    line->setToPlayer(row["to_user"].text());
    line->setContent(row["content"].text());
    // System lines are known by their sender, the localized chat title, and this overrides the
    // type in the row.
    const bool isSystem = line->getFromPlayer() == LocaleManager::getString("View.CHATTITLE");
    line->setType(isSystem ? Chat::SYSTEM()->getID() : row["type"].integer());
    return line;
}

} // namespace

ChatProxy::ChatProxy()
    : m_pollTimer(POLL_INTERVAL, {this, &ChatProxy::getMessage1})
{}

void ChatProxy::start()
{
    m_pollTimer.start();
    m_lines.clear();
}

void ChatProxy::stop()
{
    m_pollTimer.reset();
}

void ChatProxy::getMessage(bool flag1, bool flag2, bool flag3)
{
    m_flags = {flag1, flag2, flag3};
    getMessage1();
}

void ChatProxy::getMessage1()
{
    // Without a commander the poll is skipped silently, but the timer keeps running.
    if (commander().isUndefined())
        return;
    Service({this, &ChatProxy::_onLines}, {this, &ChatProxy::_onPollFailed})
        .doLoad("nebrath.chatService.GetMessage", commander(), m_cursor, m_flags[0], m_flags[1], m_flags[2]);
}

void ChatProxy::_onLines(const Value& answer)
{
    if (!isPage(answer))
        return _onPollFailed(answer);
    postponePoll();
    m_cursor = answer["time"].text(m_cursor);
    for (Chat* line : readRows(answer, readLine))
        m_lines.emplace_back(line);
    // Drops the oldest lines: with 28 kept and 5 new there are 33, so the first 3 go.
    if (m_lines.size() > MAX_LINES)
        m_lines.erase(m_lines.begin(), m_lines.end() - MAX_LINES);
    sendNotification(GETMESSAGECOMPLETED, m_lines);
}

void ChatProxy::_onPollFailed(const Value& failure)
{
    postponePoll();
    sendNotification(GETMESSAGEFAILED, failure);
}

// Puts the next timed poll a full interval after the latest answer, even if that poll was made by
// hand. The check keeps an answer that arrives after `stop` from starting the timer again.
void ChatProxy::postponePoll()
{
    if (m_pollTimer.isRunning())
        m_pollTimer.restart();
}

void ChatProxy::insertMessage(const BasicObject* channel, const std::string& text)
{
    // After a post confirmed at 10000 ms, one at 14000 is refused here without a call, and one at
    // 15000 goes through.
    if (m_lastPostTime && Loop::now() - *m_lastPostTime < POST_GAP)
        return sendNotification(INSERTFAILED, Value(LocaleManager::getString("ChatProxy.TOOFAST")));
    if (isBlank(text))
        return;

    std::string target;
    std::string content = text;
    if (channel == Chat::PLAYER()) {
        // "Ann see you" gives the target "Ann" and the content "see you ". A name with no message
        // after it is dropped.
        const std::vector<std::string> words = split(text, " ");
        if (words.size() < 2 || words[1].empty())
            return;
        target = words[0];
        content = text.substr(target.size() + 1) + ' ';
    }

    // Runs once the server has confirmed the post, so a refused one does not start the gap.
    const auto confirm = [this](const Value&) {
        m_lastPostTime = Loop::now();
        getMessage1();
        return Any();
    };
    perform("nebrath.chatService.InsertMessage", {commander(), target, channel->getID(), content}, isTrue,
            {INSERTSUCCESS, INSERTFAILED}, confirm);
}

} // namespace quarn
