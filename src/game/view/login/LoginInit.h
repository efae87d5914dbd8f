#pragma once

#include "game/view/login/LoginPage.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

class Button;

/// The page of a long wait. It counts the last ten of its 45 seconds down, then gives up and offers a retry.
class LoginInit : public LoginPage {
public:
    LoginInit();

    /// Each of the two actions runs at most once.
    void start(std::string_view text, Callback<> onTimeout, Callback<> onRetry);
    /// Ends the wait and offers the retry.
    void reset();
    void destroy() override;

private:
    void stopWaiting();

    void _onTick();
    void _onRetry();

    Ref<TextField> m_txt;
    Ref<MovieClip> m_ani;
    Ref<Button> m_retryBtn;
    IntervalTimer m_timer{1000, {this, &LoginInit::_onTick}};
    std::string m_text;
    Callback<> m_onTimeout;
    Callback<> m_onRetry;
};

} // namespace quarn
