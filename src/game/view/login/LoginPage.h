#pragma once

#include "runtime/display/MovieClip.h"

namespace quarn {

/// Base of the pieces of the login screen. Each shows one symbol, and lives no longer than one opening of the screen.
class LoginPage : public Sprite {
public:
    explicit LoginPage(std::string_view symbol);

    /// Stops whatever the page has running and takes it off the display for good.
    virtual void destroy();

protected:
    Ref<MovieClip> m_clip;
};

/// The picture behind all pages.
class LoginBG : public LoginPage {
public:
    LoginBG()
        : LoginPage("Login_BG")
    {}
};

} // namespace quarn
