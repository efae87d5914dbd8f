#pragma once

#include "game/model/core/Player.h"

namespace quarn {

class TextField;

/// A record of which only the name is known, which is all that a mail or a friend request needs.
Ref<Player> playerNamed(std::string name);

/// A body of "doWriteMail" that wraps the recipient.
struct MailRecipient {
    Ref<Player> data;
    bool mulitLayer = true;
};

/// Shows how recently a player was online, in the band's colour; nothing for an unknown band.
void showLastOnline(TextField* field, const Player& player);

} // namespace quarn
