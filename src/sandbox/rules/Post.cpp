/*
 * Puts mail and reports into a player's lists and drops what is meant for anyone else. `deliver`
 * and `file` share `append`, and `notify` goes through `deliver`.
 */
#include "sandbox/rules/Post.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t Kept = 100;

template<class Item>
void append(World& world, std::vector<Item>& items, Item item)
{
    item.id = world.newId();
    // A time of 0 means none was given, so letters and raids dated in the past keep theirs.
    item.time = item.time ? item.time : world.now;
    items.push_back(std::move(item));
    keepNewest(items, Kept);
}

} // namespace

void deliver(World& world, Commander& recipient, Mail mail)
{
    if (recipient.isPlayer())
        append(world, recipient.mails, std::move(mail));
}

void notify(World& world, Commander& recipient, std::string title, std::string content)
{
    deliver(
        world, recipient,
        {.kind = Mail::Kind::System, .from = SystemSender, .title = std::move(title), .content = std::move(content)});
}

void file(World& world, Commander& recipient, Report report)
{
    if (recipient.isPlayer())
        append(world, recipient.reports, std::move(report));
}

} // namespace quarn::sandbox
