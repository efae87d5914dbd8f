#pragma once

#include "game/model/PagedResult.h"
#include "game/model/RemoteProxy.h"
#include "game/model/core/Mail.h"

namespace quarn {

/// The mailbox. It keeps no state.
class MailProxy : public RemoteProxy {
public:
    /// `PagedResult<Mail>`
    static constexpr std::string_view GETLISTCOMPLETED = "com.vorn.quarn.model.MailProxy.getListCompleted";
    static constexpr std::string_view GETLISTFAILED = "com.vorn.quarn.model.MailProxy.getListFailed";

    /// `Mail`: a new record with the content.
    static constexpr std::string_view GETDETAILCOMPLETED = "com.vorn.quarn.model.MailProxy.getDetailCompleted";
    static constexpr std::string_view GETDETAILFAILED = "com.vorn.quarn.model.MailProxy.getDetailFailed";

    static constexpr std::string_view DELETESUCCESS = "com.vorn.quarn.model.MailProxy.deleteSuccess";
    static constexpr std::string_view DELETEFAILED = "com.vorn.quarn.model.MailProxy.deleteFailed";

    static constexpr std::string_view SENDSUCCESS = "com.vorn.quarn.model.MailProxy.sendSuccess";
    static constexpr std::string_view SENDFAILED = "com.vorn.quarn.model.MailProxy.sendFailed";

    void getMailList(int page);
    /// Also gives the mail of the list its read flag and its legion flag.
    void getMailDetail(Mail* mail);
    /// An empty list makes no call and announces nothing.
    void deleteMail(const std::vector<Ref<Mail>>& mails);
    void sendMail(const Mail* mail);
    /// To the whole legion; announced like `sendMail`.
    void sendLegionMail(const Mail* mail);
};

} // namespace quarn
