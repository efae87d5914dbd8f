#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

/// The legion's two announcements, which officers edit, and the mail to all members.
class Manager : public ClipMediator {
public:
    explicit Manager(DisplayObject* view);

    void onOpen(const Notification&) override;

private:
    enum Announcement { External, Internal };

    TextField* editor(Announcement which) const;
    static std::string savedText(Announcement which);
    void restore(Announcement which);
    void save(Announcement which);
    void _onSaved();

    std::vector<Ref<Button>> m_editBtns;
    Ref<Button> m_mailBtn;
    Announcement m_saving = External;
};

} // namespace quarn
