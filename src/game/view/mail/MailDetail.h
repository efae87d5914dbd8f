#pragma once

#include "game/view/Screen.h"

namespace quarn {

class FriendProxy;
class Mail;
class Player;
class TextArea;

/// One mail in full, with the answers that suit its type.
class MailDetail : public Screen {
public:
    MailDetail();
    ~MailDetail() override;

    /// The body is the mailbox's record, which lacks the content.
    void onOpen(const Notification& notification) override;

private:
    void show(const Mail& mail);
    /// A listener that makes a request about the sender.
    Listener aboutSender(void (FriendProxy::*request)(const Player*));
    void endRequest(std::string_view stringID);

    void _onDetail(const Notification& answer);
    void _onBan();
    void _onBanned();
    void _onDelete();

    Ref<TextArea> m_content;
    Ref<Button> m_addBtn;
    Ref<Button> m_agreeBtn;
    Ref<Button> m_refuseBtn;
    Ref<Button> m_banBtn;

    Ref<Mail> m_mail;
};

} // namespace quarn
