#pragma once

#include "game/view/login/LoginPage.h"

namespace quarn {

struct ServerEntry;

/// The start page: the chosen server, and the buttons that change it and enter it.
class LoginMainLite : public LoginPage {
public:
    LoginMainLite(const Listener& onStart, const Listener& onChangeServer);

    void show(const ServerEntry& server);
};

} // namespace quarn
