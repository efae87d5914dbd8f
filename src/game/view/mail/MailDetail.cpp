/*
 * Opens on a mailbox record, asks the mail proxy for the full mail and fills the page from the
 * answer. That answer replaces the held mail, and its type decides which of the add, agree, refuse
 * and ban buttons are shown and enabled. Those four make requests about the sender through the
 * friend proxy, while reply and delete work on the mail itself. Results come back as
 * notifications: a successful deletion leads to closing the screen, and a settled request or ban
 * disables its buttons.
 */
#include "game/view/mail/MailDetail.h"

#include "framework/easyui/TextArea.h"
#include "game/model/FriendProxy.h"
#include "game/model/MailProxy.h"
#include "game/model/Model.h"
#include "game/tools/LocationLink.h"
#include "game/view/common/Players.h"
#include "game/view/common/Requests.h"

namespace quarn {

MailDetail::MailDetail()
    : Screen("Mail_DetailMC", {{MailProxy::GETDETAILCOMPLETED, &MailDetail::_onDetail},
                               {FriendProxy::ADDAPPLYSUCCESS, [] { showOutcome("Mail.ADDAPPLYSUCCESS"); }},
                               {FriendProxy::BANSUCCESS, &MailDetail::_onBanned},
                               {MailProxy::GETDETAILFAILED, &MailDetail::showFailure},
                               {MailProxy::DELETEFAILED, &MailDetail::showFailure},
                               {FriendProxy::ADDAPPLYFAILED, &MailDetail::showFailure},
                               {FriendProxy::AGREEAPPLYFAILED, &MailDetail::showFailure},
                               {FriendProxy::DELETEAPPLYFAILED, &MailDetail::showFailure},
                               {FriendProxy::BANFAILED, &MailDetail::showFailure}})
    , m_content(TextArea::createTextAreaOnStage(clip().child("contentTxt")))
    , m_addBtn(button("addBtn", aboutSender(&FriendProxy::addApply)))
    , m_agreeBtn(button("agreeBtn", aboutSender(&FriendProxy::agreeApply)))
    , m_refuseBtn(button("refuseBtn", aboutSender(&FriendProxy::deleteApply)))
    , m_banBtn(button("banBtn", {this, &MailDetail::_onBan}))
{
    listen({{MailProxy::DELETESUCCESS,
             {this,
              [this] {
                  showOutcomeThen("Mail.DELETESUCCESS", {this, &Screen::close});
              }}},
            {FriendProxy::AGREEAPPLYSUCCESS, {this, [this] { endRequest("Mail.AGREEAPPLYSUCCESS"); }}},
            {FriendProxy::DELETEAPPLYSUCCESS, {this, [this] { endRequest("Mail.DELETEAPPLYSUCCESS"); }}}});
    button("replyBtn", {this, [this] { sendNotification(Constants::DO_WRITEMAIL, m_mail); }});
    button("deleteBtn", {this, &MailDetail::_onDelete});
}

// Defined here because the header only declares the types behind some of the Ref members.
MailDetail::~MailDetail() = default;

void MailDetail::onOpen(const Notification& notification)
{
    m_mail = notification.body<Mail>();
    if (!m_mail)
        return close();
    // A blank mail clears the fields, so an earlier mail's text cannot be taken for this one's
    // while the answer is awaited.
    show(*make<Mail>());
    // Which answers fit is known only from the full mail, so they stay hidden until _onDetail.
    for (Button* answer : {m_addBtn, m_agreeBtn, m_refuseBtn, m_banBtn})
        answer->setVisible(false);
    Progress::open();
    Model::mailProxy()->getMailDetail(m_mail);
}

void MailDetail::show(const Mail& mail)
{
    field("nameTxt")->setText(mail.getFromUser());
    field("titleTxt")->setText(mail.getName());
    field("timeTxt")->setText(mail.getTime());
    TextField* content = m_content->getTextField();
    LocationLink::addTextLink(content, Markup(mail.getContent()));
    // The area learns of a text's height only through its own setter.
    m_content->setHtmlText(content->htmlText());
    m_content->moveVerticalTo(0);
}

void MailDetail::_onDetail(const Notification& answer)
{
    Progress::close();
    m_mail = answer.body<Mail>();
    show(*m_mail);

    const bool isRequest = m_mail->getType() == Mail::TYPE_APPLY();
    // Enabling is set afresh for each mail, which also undoes what endRequest and _onBanned
    // disabled for the one before.
    for (Button* action : {m_addBtn, m_agreeBtn, m_refuseBtn, m_banBtn})
        action->setEnabled(m_mail->getType() != Mail::TYPE_SYSTEM());
    m_addBtn->setVisible(!isRequest);
    m_agreeBtn->setVisible(isRequest);
    m_refuseBtn->setVisible(isRequest);
    m_banBtn->setVisible(true);
}

Listener MailDetail::aboutSender(void (FriendProxy::*request)(const Player*))
{
    // The sender is looked up at the tap, since the constructor builds these listeners before
    // there is a mail. The member pointer lets one lambda serve adding, agreeing and refusing.
    return {this, [this, request] {
                Progress::open();
                (Model::friendProxy()->*request)(playerNamed(m_mail->getFromUser()));
            }};
}

void MailDetail::endRequest(std::string_view stringID)
{
    // Agreeing and refusing settle the same application, so either success disables both.
    m_agreeBtn->setEnabled(false);
    m_refuseBtn->setEnabled(false);
    showOutcome(stringID);
}

void MailDetail::_onBan()
{
    // The player is captured by value, so the ban hits the one named in the question even if
    // m_mail changes before the answer.
    const Ref<Player> sender = playerNamed(m_mail->getFromUser());
    confirmRequest(LocaleManager::getString("Mail.BAN", sender->getName()),
                   [sender] { Model::friendProxy()->ban(sender); });
}

void MailDetail::_onBanned()
{
    m_banBtn->setEnabled(false);
    showOutcome("Mail.BANSUCCESS");
}

void MailDetail::_onDelete()
{
    Progress::open();
    Model::mailProxy()->deleteMail({m_mail});
}

} // namespace quarn
