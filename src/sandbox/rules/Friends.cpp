/*
 * Makes and ends friendships by changing the records of both commanders together, so that their
 * friend lists mirror each other.
 */
#include "sandbox/rules/Friends.h"

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Post.h"

namespace quarn::sandbox {

void askFriendship(World& world, Commander& asker, Commander& asked)
{
    require(!asker.friends.contains(asked.name), "你们已经是好友了！");
    require(!asker.blocked.contains(asked.name), "请先把对方移出黑名单！");
    require(!asked.blocked.contains(asker.name), "对方拒绝接收您的申请！");
    if (!asked.isPlayer() || asker.suitors.contains(asked.name)) {
        notify(world, asker, "好友申请已通过", concat(asked.name, " 已经成为您的好友。"));
        return befriend(world, asker, asked);
    }
    // A repeated request fails to insert and is refused here, before a second mail goes out.
    require(asked.suitors.insert(asker.name).second, "已经申请过了，请等待对方确认！");
    deliver(world, asked,
            {.kind = Mail::Kind::FriendRequest,
             .from = asker.name,
             .title = FriendRequestTitle,
             .content = concat(asker.name, " 希望成为您的好友。")});
}

void befriend(World& world, Commander& one, Commander& other)
{
    // Clears requests in both directions, so none outlives the friendship. It has to come first,
    // because it would erase the new entries too.
    estrange(one, other);
    one.friends[other.name] = other.friends[one.name] = 1;
    recordDeed(world, one, Deed::MadeFriend);
    recordDeed(world, other, Deed::MadeFriend);
}

void estrange(Commander& one, Commander& other)
{
    one.friends.erase(other.name);
    one.suitors.erase(other.name);
    other.friends.erase(one.name);
    other.suitors.erase(one.name);
}

} // namespace quarn::sandbox
