/*
 * Lists, opens, deletes and sends mail, each with one server call whose answer `perform` checks
 * and announces. List rows and opened mails have separate readers, because the server names their
 * fields differently, as with `is_read` and `isRead`. Opening a mail yields a new record and also
 * updates the one from the list.
 */
#include "game/model/MailProxy.h"

#include "game/lang/LocaleManager.h"
#include "game/model/Answers.h"

namespace quarn {

using namespace answers;

namespace {

Ref<Mail> readHeader(const Value& row)
{
    const Ref<Mail> mail = make<Mail>(row["id"].integer(), row["title"].text());
    mail->setTime(row["time"].text());
    mail->setFromUser(row["from"].text());
    mail->setToUser(row["to"].text());
    mail->setTypeID(row["type"].integer());
    mail->setRead(isOne(row["is_read"]));
    return mail;
}

Ref<Mail> readDetail(Mail* header, const Value& answer)
{
    // `header` is the caller's own mail, so its list shows the change without being loaded again.
    header->setRead(isOne(answer["isRead"]));
    header->setAlliance(isOne(answer["isAlliance"]));

    // Without an id the record would number itself, and deleting it would hit another mail.
    const Value& id = answer["mail_id"].isNothing() ? header->getRawID() : answer["mail_id"];
    const Ref<Mail> mail = make<Mail>(id, answer["title"].text());
    mail->setTime(answer["time"].text());
    mail->setToUser(answer["toUser"].text());
    mail->setToLoc(answer["toCity"].text());
    mail->setFromUser(answer["fromUser"].text());
    mail->setFromLoc(answer["fromCity"].text());
    mail->setContent(answer["content"].text());
    // The type is worked out from the localised title first, then from the sender, so a mail that
    // matches both counts as an application. Failing both, the type from the list stays.
    if (mail->getName() == LocaleManager::getString("Mail.FRIEND"))
        mail->setTypeID(Mail::TYPE_APPLY()->getID());
    else if (mail->getFromUser() == LocaleManager::getString("Mail.SYSTEM"))
        mail->setTypeID(Mail::TYPE_SYSTEM()->getID());
    else
        mail->setTypeID(header->getTypeID());
    return mail;
}

} // namespace

void MailProxy::getMailList(int page)
{
    perform("nebrath.messageService.getMailRow", {commander(), page - 1}, isPage, {GETLISTCOMPLETED, GETLISTFAILED},
            pageOf(readHeader));
}

void MailProxy::getMailDetail(Mail* mail)
{
    // The `Ref` keeps the list's mail alive until the answer is read, even if the list is dropped
    // before then.
    perform("nebrath.messageService.getMailDetail", {commander(), mail->getID(), mail->getTypeID()}, isRecord,
            {GETDETAILCOMPLETED, GETDETAILFAILED}, std::bind_front(readDetail, Ref(mail)));
}

void MailProxy::deleteMail(const std::vector<Ref<Mail>>& mails)
{
    if (mails.empty())
        return;
    std::vector<std::string> keys;
    // Each key needs the id and the type. Mails 12 of type 3 and 15 of type 1 give "12,3|15,1".
    for (const Mail* mail : mails)
        keys.push_back(concat(mail->getID(), ',', mail->getTypeID()));
    perform("nebrath.messageService.delMail", {commander(), join(keys, "|")}, isNoRefusal,
            {DELETESUCCESS, DELETEFAILED});
}

void MailProxy::sendMail(const Mail* mail)
{
    perform("nebrath.messageService.sendMail",
            {commander(), mail->getFromUser(), mail->getToUser(), 0, mail->getName(), mail->getContent(), 0},
            isNoRefusal, {SENDSUCCESS, SENDFAILED});
}

// Only the title and the content are taken from the mail; a recipient set on it is not sent.
void MailProxy::sendLegionMail(const Mail* mail)
{
    perform("nebrath.leagueService.sendLeagueMail", {commander(), mail->getName(), mail->getContent()}, isNoRefusal,
            {SENDSUCCESS, SENDFAILED});
}

} // namespace quarn
