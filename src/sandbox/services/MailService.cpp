/*
 * Lists, reads, deletes and sends mail between commanders. Reading and deleting work on the
 * caller's own mails and find them by id, so a commander cannot reach another's. Both ways of
 * sending build their mail in writeMail, which also checks the title and records the deed, and
 * then pass it to deliver for each recipient. A recipient who has blocked the sender gets nothing:
 * a personal mail is refused outright, while a legion mail skips that member.
 */
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Post.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t MaxTitle = 200;
constexpr std::size_t MaxContent = 10'000;

// A sender's name need not belong to a commander. The home is therefore looked up only after the
// name has been found, and an unknown name gives an empty place.
std::string homeText(World& world, const std::string& name)
{
    return world.findCommander(name) ? world.homeOf(name).place.text() : "";
}

Value listMail(Call& call)
{
    // Reversed, so that the mail at the end of the vector opens the first page.
    return pageOf(reversed(call.me().mails), call.integer(1), [&](const Mail& mail) {
        return Value::record({{"id", mail.id},
                              {"type", static_cast<int>(mail.kind)},
                              {"title", mail.title},
                              {"time", timeText(mail.time)},
                              {"from", mail.from},
                              {"to", call.me().name},
                              {"is_read", int{mail.isRead}}});
    });
}

Value readMail(Call& call)
{
    Mail& mail = required(findBy(call.me().mails, &Mail::id, call.integer(1)), "这封邮件已经不存在！");
    // The mail is a reference into the commander's list, so the mark stays. This change is why
    // Table has the method as a Command, although it answers like a query.
    mail.isRead = true;
    return Value::record({{"mail_id", mail.id},
                          {"title", mail.title},
                          {"content", mail.content},
                          {"time", timeText(mail.time)},
                          {"fromUser", mail.from},
                          {"fromCity", homeText(call.world, mail.from)},
                          {"toUser", call.me().name},
                          {"toCity", homeText(call.world, call.me().name)},
                          {"isRead", 1},
                          {"isAlliance", int{mail.kind == Mail::Kind::Legion}}});
}

/// Takes "id,kind|id,kind"; the ids alone are unique.
Value deleteMail(Call& call)
{
    // A set, so an id listed twice counts once. For "12,1|15,3" it holds 12 and 15; the kinds
    // after the commas are ignored.
    std::set<Count> ids;
    for (const std::string& entry : split(call[1].text(), "|"))
        ids.insert(wholeNumber(split(entry, ",").front()));
    // erase_if returns how many mails went, and zero fails. Ids that match nothing are passed over
    // as long as at least one other matched.
    require(std::erase_if(call.me().mails, [&](const Mail& mail) { return ids.contains(mail.id); }),
            "这封邮件已经不存在！");
    return true;
}

/// The title and the content are the arguments from `index` on.
Mail writeMail(Call& call, Mail::Kind kind, int index)
{
    // With an index of 4, as sendMail passes, the title is argument 4 and the content argument 5;
    // sendLegionMail passes 1 and so reads 1 and 2. The id and the time are not set here.
    Mail mail{.kind = kind,
              .from = call.me().name,
              .title = call.text(index, MaxTitle),
              .content = call.text(index + 1, MaxContent)};
    // This title is kept for friend requests, so that no commander can write a mail that bears it.
    require(mail.title != FriendRequestTitle, "不能使用这个标题！");
    recordDeed(call.world, call.me(), Deed::Mailed);
    return mail;
}

Value sendMail(Call& call)
{
    Commander& recipient = call.world.commander(call.text(2));
    // Checked before the mail is written, so a refused mail records no deed.
    require(!recipient.blocked.contains(call.me().name), "对方拒绝接收您的邮件！");
    const Mail mail = writeMail(call, Mail::Kind::Personal, 4);
    deliver(call.world, recipient, mail);
    // Commanders who are not players answer at once with a fixed text. The reply goes straight to
    // deliver and not through writeMail, so it records no deed for the sender.
    if (!recipient.isPlayer())
        deliver(call.world, call.me(),
                {.from = recipient.name,
                 .title = "Re:" + mail.title,
                 .content = "来信收到。舰队正在远航，等我回港再细谈。"});
    return true;
}

Value sendLegionMail(Call& call)
{
    const Legion& legion = legionLedBy(call.world, call.me());
    // Written once for the whole legion: the deed is recorded a single time, however many members
    // receive the mail.
    const Mail mail = writeMail(call, Mail::Kind::Legion, 1);
    for (Commander* member : membersOf(call.world, legion)) {
        if (!member->blocked.contains(mail.from))
            deliver(call.world, *member, mail);
    }
    return true;
}

constexpr Method Table[] = {
    {"messageService.getMailRow", listMail, Method::Query},
    {"messageService.getMailDetail", readMail, Method::Command},
    {"messageService.delMail", deleteMail, Method::Command},
    {"messageService.sendMail", sendMail, Method::Command},
    {"leagueService.sendLeagueMail", sendLegionMail, Method::Command},
};

} // namespace

Methods mailMethods()
{
    return Table;
}

} // namespace quarn::sandbox
