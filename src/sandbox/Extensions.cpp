/*
 * Plays the platform and push services for the client, answering calls by posting status codes to
 * the calling context. Login, logout, member centre and user info are answered on the spot. A
 * purchase becomes an object of its own, which connects to the gateway, asks for the order to be
 * settled there and posts success or failure later.
 */
#include "sandbox/Extensions.h"

#include "runtime/device/ExtensionContext.h"
#include "runtime/net/NetConnection.h"
#include "runtime/time/Loop.h"
#include "sandbox/Platform.h"

namespace quarn::sandbox {

namespace {

constexpr double PaymentTimeout = 15000;

/// One purchase on its way to the sandbox. It holds itself until it has told its outcome.
class Payment : public Object {
public:
    explicit Payment(ExtensionContext& context)
        : m_context(&context)
    {}

    // The caller keeps no reference, so the object must hold itself before anything else. An
    // answer, a fault, a connection error or the timeout can end the wait, and each leads to
    // `finish`.
    void settle(const std::string& gateway, const Value& order, const Value& price)
    {
        m_self = Ref<Payment>(this);
        m_timeout = Loop::after(PaymentTimeout, {this, [this] { finish(false); }});
        m_connection->connect(gateway);
        // Only a plain true counts as paid. The server can return a refusal as an ordinary result
        // holding its text, and that must read as a failed purchase.
        m_connection->call(std::string(SettleOrderMethod), {order, price},
                           {.onResult = {this, [this](const Value& answer) { finish(answer == Value(true)); }},
                            .onFault = {this, [this](const Value&) { finish(false); }},
                            .onError = {this, [this](const std::string&) { finish(false); }}});
    }

private:
    void finish(bool isPaid)
    {
        Loop::cancel(m_timeout);
        m_connection->close();
        m_context->postStatus(isPaid ? "onBuySuccess" : "onBuyFailed");
        // This may drop the last reference and destroy the object, so nothing may touch a member
        // after it.
        m_self = nullptr;
    }

    Ref<ExtensionContext> m_context;
    Ref<NetConnection> m_connection = make<NetConnection>();
    Ref<Payment> m_self;
    TimerId m_timeout = TimerId::None;
};

class PlatformStandIn : public Extension {
public:
    PlatformStandIn(std::string account, std::string gateway)
        : m_account(std::move(account))
        , m_gateway(std::move(gateway))
    {}

    // A purchase lacking its order or price fails at once, with no connection made. A function
    // name not listed here gets no status at all.
    void call(ExtensionContext& context, std::string_view function, const Value::Items& args) override
    {
        if (function == "RuvoLoginFunction")
            logIn(context);
        else if (function == "RuvoLogoutFunction")
            context.postStatus("onLogoutSuccess");
        else if (function == "RuvoBuyFunction" && args.size() >= 2)
            make<Payment>(context)->settle(m_gateway, args[0], args[1]);
        else if (function == "RuvoBuyFunction")
            context.postStatus("onBuyFailed");
        else if (function == "RuvoMemberCenterFunction")
            context.postStatus("onMCBack");
        else if (function == "RuvoUserInfoFunction")
            context.postStatus("onGetInfo", m_account);
    }

private:
    // Account "7" gets the ticket "7|sandbox", which is cut back to "7"; an account "7|8" would be
    // cut to "7" as well.
    void logIn(ExtensionContext& context) const
    {
        // The game cuts the user id off at the first bar, and would log in as somebody else.
        if (m_account.find('|') != std::string::npos)
            context.postStatus("onLoginFailed");
        else
            context.postStatus("onLoginSuccess", ticketOf(m_account));
    }

    std::string m_account;
    std::string m_gateway;
};

class PushStandIn : public Extension {
public:
    void call(ExtensionContext& context, std::string_view function, const Value::Items&) override
    {
        context.postStatus("onAccepted", std::string(function));
    }
};

} // namespace

void installExtensions(std::string account, std::string loginGateway)
{
    ExtensionContext::registerExtension("com.vorn.ane.ruvo",
                                        make<PlatformStandIn>(std::move(account), std::move(loginGateway)));
    ExtensionContext::registerExtension("com.vorn.ane.jpush", make<PushStandIn>());
}

} // namespace quarn::sandbox
