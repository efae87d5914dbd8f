#pragma once

#include "game/view/Screen.h"

namespace quarn {

/// Composes a mail to one commander, or to the whole of the commander's legion.
class WriteMail : public Screen {
public:
    WriteMail();

    /// The body names the recipient: a `Mail` to answer, a `Star`, a `Player`, a `MailRecipient` or the `Legion`.
    /// With any other the player types one.
    void onOpen(const Notification& notification) override;

private:
    void _onSend();
    void _onSent();

    bool m_isToLegion = false;
};

} // namespace quarn
