/*
 * Prepares a mail form from whatever the opening notification carries, checks the required fields
 * and sends the result. The body's type settles both the recipient's name and, through
 * m_isToLegion, which of the two proxy calls _onSend makes. A success leads to closing the screen,
 * while a failure leaves it open with the text in place.
 */
#include "game/view/mail/WriteMail.h"

#include "framework/utils/StringUtils.h"
#include "game/model/MailProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Star.h"
#include "game/view/common/Players.h"
#include "game/view/common/Requests.h"

namespace quarn {

namespace {

/// The fields that must be filled, in the order in which they are checked, each with its complaint.
constexpr std::pair<std::string_view, std::string_view> Required[] = {
    {"nameTxt", "Mail.EMPTYSENDER"}, {"titleTxt", "Mail.EMPTYTITLE"}, {"contentTxt", "Mail.EMPTYCONTENT"}};

// No value means that the body names nobody, and onOpen then lets the player type a name.
std::optional<std::string> recipientOf(const Any& body)
{
    if (const Mail* mail = body.as<Mail>())
        return mail->getFromUser();
    if (const Star* star = body.as<Star>())
        return nameOf(star->getPlayer());
    if (const Player* player = body.as<Player>())
        return player->getName();
    if (const Legion* legion = body.as<Legion>())
        return legion->getName();
    // A wrapper without data counts as no recipient.
    if (const auto* wrapped = body.as<MailRecipient>(); wrapped && wrapped->data)
        return wrapped->data->getName();
    return {};
}

} // namespace

WriteMail::WriteMail()
    : Screen("Mail_WriteMC",
             {{MailProxy::SENDSUCCESS, &WriteMail::_onSent}, {MailProxy::SENDFAILED, &WriteMail::showFailure}})
{
    button("cancelBtn", {this, &Screen::close});
    button("sendBtn", {this, &WriteMail::_onSend});
}

void WriteMail::onOpen(const Notification& notification)
{
    const std::optional<std::string> recipient = recipientOf(notification.getBody());
    const Mail* answered = notification.body<Mail>();
    m_isToLegion = notification.body<Legion>() != nullptr;

    // A given recipient is fixed: the field takes no input and the lock is shown.
    field("nameTxt")->setInput(!recipient);
    field("nameTxt")->setText(recipient.value_or(""));
    clip().child("lock")->setVisible(recipient.has_value());
    // Answering "Hello" gives "Re:Hello", and answering that gives "Re:Re:Hello", since an earlier
    // prefix is kept.
    field("titleTxt")->setText(answered ? "Re:" + answered->getName() : "");
    field("contentTxt")->setText("");
}

void WriteMail::_onSend()
{
    // The first empty field ends the attempt, so with title and content both missing only the
    // title's complaint appears.
    for (const auto& [name, complaint] : Required) {
        if (StringUtils::isEmpty(field(name)->text()))
            return showMessage(complaint);
    }
    const Ref<Mail> mail = make<Mail>(Value(), field("titleTxt")->text());
    mail->setToUser(field("nameTxt")->text());
    mail->setContent(field("contentTxt")->text());

    Progress::open();
    if (m_isToLegion)
        Model::mailProxy()->sendLegionMail(mail);
    else
        Model::mailProxy()->sendMail(mail);
}

void WriteMail::_onSent()
{
    showOutcomeThen("Mail.SENDSUCCESS", {this, &Screen::close});
}

} // namespace quarn
