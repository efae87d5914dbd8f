/*
 * Turns the platform's event pairs into callbacks for the game. Login, logout and payment each
 * have a `Request`, which keeps one waiting caller: the public method stores the callback and
 * `await` listens for both answer codes, then the handler calls `accept`, which stops listening
 * and tells success from failure. A purchase first fetches an order number from the login gateway
 * and only then turns to the platform. Failures end in a message box, and the caller is not told.
 */
#include "game/Ruvo.h"

#include "framework/amf/FailureText.h"
#include "framework/utils/StringUtils.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Constants.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"
#include "game/view/login/LoginLite.h"
#include "runtime/core/Strings.h"

namespace quarn {
namespace {

constexpr std::string_view ApplicationID = "216";
constexpr std::string_view MerchantID = "645";
constexpr std::string_view ServerSequenceNumber = "1";

// Serves both a call that failed and a reply that has no order number.
void failOrder(const Value& failure)
{
    Progress::close();
    MessageBox::open(failureText(failure));
}

} // namespace

Ruvo::Ruvo(std::string applicationKey)
    : m_applicationKey(std::move(applicationKey))
{
    // The address is put together once, from the values that `Quarn::start` sets just before it
    // creates the SDK.
    m_orders->setGateway(AMFService::GATEWAY + AMFService::ADDRESS);
}

std::string Ruvo::getOSID() const
{
    return std::string(Constants::PLATFORM_ANDROID);
}

int Ruvo::getOperatorID() const
{
    return Constants::OP_RUVO;
}

void Ruvo::init()
{
    m_platform.init(ApplicationID, m_applicationKey, MerchantID, ServerSequenceNumber);
    m_push.init(true);
}

MediatorClass Ruvo::getLoginClass() const
{
    return mediatorClass<LoginLite>();
}

void Ruvo::login(Callback<> onSuccess)
{
    m_login.onSuccess = std::move(onSuccess);
    Progress::open("正在获取帐户信息，请稍候");
    // Listens before the request goes out, so that no answer can be missed.
    await(m_login);
    m_platform.login();
}

void Ruvo::_onLogin(RuvoEvent& answer)
{
    Progress::close();
    const bool succeeded = accept(m_login, answer);
    // Stored before the check below, because `getUID` reads the id out of the credential. A
    // success answer without an id counts as a failed login.
    if (succeeded)
        m_credential = answer.data();
    // The callback is taken out of the request before it runs, so it can start a new login without
    // having its own callback cleared afterwards.
    if (succeeded && !StringUtils::isEmpty(getUID()))
        std::exchange(m_login.onSuccess, {})();
    else
        MessageBox::open("登陆失败，请重试");
}

// The id is the part before the first bar: "42|abc" gives "42".
std::string Ruvo::getUID() const
{
    return split(m_credential, "|").front();
}

// Server "3" and game 57 give the alias "3_57", which is also a tag, and the tag "s3". `wakeup`
// repeats this each time the game is activated again.
void Ruvo::bind()
{
    const std::string alias = concat(Constants::SERVER_ID, "_", Constants::GAME_ID);
    m_push.setAlias(alias);
    m_push.addTag(alias);
    m_push.addTag("s" + Constants::SERVER_ID);
    m_push.uploadAliasAndTags();
}

void Ruvo::logout(Callback<> onSuccess)
{
    m_logout.onSuccess = std::move(onSuccess);
    Progress::open();
    await(m_logout);
    m_platform.logout();
}

void Ruvo::_onLogout(RuvoEvent& answer)
{
    Progress::close();
    // After a failure the callback is not run, so the View leaves the session as it is.
    if (accept(m_logout, answer))
        std::exchange(m_logout.onSuccess, {})();
    else
        MessageBox::open("注销失败，请重试");
}

void Ruvo::buy(Item item, Callback<> onSuccess)
{
    m_buy.onSuccess = std::move(onSuccess);
    Progress::open("正在生成订单号");
    // The lambda copies the item, as the reply comes after this method has returned. Listening for
    // the payment starts only in `pay`, so a failed order leaves no listeners behind.
    m_orders->load("nebrath.loginService.pay_ruvo", {this, [this, item](const Value& order) { pay(item, order); }},
                   failOrder, {Constants::LOGIN_ID, ProxyUtils::getGameID(), item.price, 0, Constants::SERVER_ID});
}

void Ruvo::pay(Item item, const Value& order)
{
    const std::string orderNumber = order["trade_no"].text();
    // A reply can arrive normally and still carry a refusal, which shows as a missing `trade_no`.
    if (orderNumber.empty())
        return failOrder(order);
    Progress::close();
    await(m_buy);
    m_platform.buy(orderNumber, item.price, "星核");
}

void Ruvo::_onBuy(RuvoEvent& answer)
{
    if (!accept(m_buy, answer))
        return MessageBox::open("支付出错，请稍候重试！");
    MessageBox::open("支付成功！ 请稍候刷新游戏。");
    std::exchange(m_buy.onSuccess, {})();
}

void Ruvo::await(const Request& request)
{
    for (std::string_view code : {request.successCode, request.failureCode})
        m_platform.addEventListener(code, {this, request.onAnswer});
}

// Removes both listeners whichever code arrived, or the unused one would stay registered. The
// callback pair must equal the one given in `await`.
bool Ruvo::accept(const Request& request, const RuvoEvent& answer)
{
    for (std::string_view code : {request.successCode, request.failureCode})
        m_platform.removeEventListener(code, {this, request.onAnswer});
    return answer.type() == request.successCode;
}

} // namespace quarn
