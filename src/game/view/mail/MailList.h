#pragma once

#include "game/view/Screen.h"
#include "game/view/common/PagedList.h"

namespace quarn {

/// The mailbox, a page at a time.
class MailList : public Screen {
public:
    MailList();

    void onOpen(const Notification&) override;

private:
    void _onList(const Notification& answer);
    void _onPick();
    void _onDeleted();
    void deletePage();

    Ref<PagedList> m_mails;
    Ref<Button> m_deleteBtn;
};

} // namespace quarn
