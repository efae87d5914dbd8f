/*
 * Runs the chat on one list in the world, which holds the lines of all channels with the latest at
 * the back. Posting checks and charges for a line, appends it and trims the list. Polling walks
 * that list and returns the lines that are later than the client's cursor and meant for this
 * commander. The two meet in the line ids: a poll hands out the last id, and the client sends it
 * back as its next cursor.
 */
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

using Channel = ChatLine::Channel;

constexpr std::size_t KeptLines = 200;
constexpr std::size_t LinesPerPoll = 30;
constexpr std::size_t MaxLineLength = 10'000;
constexpr Count LoudspeakerPrice = 50;

constexpr const char* Replies[] = {"收到，指挥官！", "我正在调度舰队，稍后细聊。", "好说，有事尽管开口。"};

/// The poll's three flags admit the general, legion and private channels; nobody escapes the loudspeaker.
bool reaches(const ChatLine& line, const Commander& me, const Call& poll)
{
    // This test comes before the channels, so a blocked sender's loudspeaker lines are hidden as
    // well.
    if (me.blocked.contains(line.from))
        return false;
    switch (line.channel) {
    case Channel::General:
        return poll[2].flag();
    case Channel::Legion:
        return poll[3].flag() && line.legion == me.membership.legion;
    case Channel::Private:
        return poll[4].flag() && (line.from == me.name || line.to == me.name);
    case Channel::Loudspeaker:
        break;
    }
    return true;
}

Value poll(Call& call)
{
    // The cursor is the id of the last line; one from another world starts afresh.
    const int newest = call.world.chat.empty() ? 0 : call.world.chat.back().id;
    // With a newest id of 120, a cursor of 500 falls back to 0 and brings the recent lines, while
    // a cursor of 120 brings none.
    const int cursor = call[1].integer() > newest ? 0 : call[1].integer();
    const Commander& me = call.me();
    Value::Items rows;
    for (const ChatLine& line : call.world.chat) {
        if (line.id > cursor && reaches(line, me, call)) {
            rows.push_back(Value::record({{"from_user", line.from},
                                          {"to_user", line.to},
                                          {"type", static_cast<int>(line.channel)},
                                          {"content", line.content}}));
        }
    }
    // The cut comes after filtering, so lines of other channels don't use up the thirty places.
    // The cursor returned is the world's newest id and not that of the last row, so lines left out
    // here are not offered again by the next poll.
    keepNewest(rows, LinesPerPoll);
    return Value::list(std::move(rows), {{"time", toText(newest)}});
}

Value post(Call& call)
{
    World& world = call.world;
    Commander& me = call.me();
    ChatLine line{.id = world.newId(),
                  .channel = static_cast<Channel>(call.number(2, 0, 3)),
                  .from = me.name,
                  .content = call.text(3, MaxLineLength)};
    require(!line.content.empty(), "请输入聊天内容！");
    if (line.channel == Channel::Loudspeaker) {
        spendCores(me, LoudspeakerPrice);
    } else if (line.channel == Channel::Legion) {
        line.legion = me.membership.legion;
        require(line.legion, "您还没有加入军团！");
    } else if (line.channel == Channel::Private) {
        line.to = call.other(1).name;
        require(!call.other(1).blocked.contains(me.name), "对方拒绝接收您的消息！");
    }

    // The line goes in only after its channel's checks and price. It is copied, because the reply
    // below still reads its addressee.
    world.chat.push_back(line);
    // A neighbour answers at once. The reply takes its id after the line it answers, which keeps
    // the list's last id the newest, as the poll expects.
    if (line.channel == Channel::Private && !call.other(1).isPlayer())
        world.chat.push_back({world.newId(), Channel::Private, line.to, me.name, 0, world.dice.pick(Replies)});
    keepNewest(world.chat, KeptLines);
    recordDeed(world, me, Deed::Chatted, static_cast<int>(line.channel));
    return true;
}

constexpr Method Table[] = {
    {"chatService.GetMessage", poll, Method::Query},
    {"chatService.InsertMessage", post, Method::Command},
};

} // namespace

Methods chatMethods()
{
    return Table;
}

} // namespace quarn::sandbox
