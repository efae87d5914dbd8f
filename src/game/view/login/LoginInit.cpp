/*
 * Shows a waiting text and animation, and after too long a wait runs the timeout action and offers
 * a retry. A timer tick drives the countdown; start begins a new wait, and reset or destroy ends
 * it early.
 */
#include "game/view/login/LoginInit.h"

#include "framework/easyui/Button.h"
#include "game/lang/LocaleManager.h"
#include "game/plaf/MessageBox.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

namespace quarn {

namespace {

constexpr int WaitSeconds = 45;
constexpr int CountedSeconds = 10;

} // namespace

LoginInit::LoginInit()
    : LoginPage("Login_Timeout")
    , m_txt(m_clip->text("txt"))
    , m_ani(m_clip->clip("ani"))
    , m_retryBtn(Button::createButtonOnStage(m_clip->clip("retryBtn")))
{
    m_retryBtn->addActionListener({this, &LoginInit::_onRetry});
    m_retryBtn->setVisible(false);
    stopWaiting();
}

void LoginInit::start(std::string_view text, Callback<> onTimeout, Callback<> onRetry)
{
    m_text = concat(text, "\n* 初始化时间较长，请耐心等待");
    m_onTimeout = std::move(onTimeout);
    m_onRetry = std::move(onRetry);
    m_txt->setText(m_text);
    m_ani->setVisible(true);
    m_ani->play();
    m_retryBtn->setVisible(false);
    m_timer.restart();
}

void LoginInit::reset()
{
    stopWaiting();
    m_retryBtn->setVisible(true);
}

void LoginInit::destroy()
{
    stopWaiting();
    // Lets go of whatever the two actions hold, often the owner of this page.
    m_onTimeout = m_onRetry = nullptr;
    LoginPage::destroy();
}

void LoginInit::stopWaiting()
{
    m_timer.reset();
    m_ani->stop();
    m_ani->setVisible(false);
    m_txt->setText("");
}

void LoginInit::_onTick()
{
    // At tick 34 there are 11 seconds left and the text stays plain; tick 35 shows "(10)", tick 44
    // "(1)", and tick 45 gives up.
    const int secondsLeft = WaitSeconds - m_timer.currentCount();
    if (secondsLeft > CountedSeconds)
        return;
    if (secondsLeft > 0)
        return m_txt->setText(concat(m_text, "(", secondsLeft, ")"));

    stopWaiting();
    std::exchange(m_onTimeout, {})();
    // The Back key dismisses a message by its cancel path.
    const Callback<> offerRetry{this, &LoginInit::reset};
    MessageBox::open(LocaleManager::getString("Progress.timeout"), MessageBox::ONE, offerRetry, offerRetry);
}

void LoginInit::_onRetry()
{
    // The member is emptied before the action runs. The action may call start again, and the
    // callbacks set there must not be wiped afterwards.
    std::exchange(m_onRetry, {})();
}

} // namespace quarn
