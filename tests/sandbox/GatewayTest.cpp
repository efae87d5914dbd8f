/*
 * Runs a whole sandbox behind its HTTP address and talks to it as the client does, by remote calls
 * and through the platform extension. The platform login yields a ticket, the ticket opens the
 * account, the account registers a commander, and only then can an order be placed and paid. Each
 * step uses a value from the one before, so the order is fixed.
 */
#include "runtime/core/Strings.h"
#include "runtime/device/ExtensionContext.h"
#include "sandbox/Extensions.h"
#include "sandbox/Sandbox.h"
#include "support/Caller.h"

#include <gmock/gmock.h>

namespace quarn::sandbox {
namespace {

/// The client's side: remote calls over HTTP, and the platform's extension.
class Client : public test::Caller {
public:
    explicit Client(const std::string& gateway)
        : Caller(gateway)
    {
        m_platform->addEventListener(StatusEvent::STATUS, {this, &Client::_onStatus});
    }

    // The flag is up only while call runs, so _onStatus can tell an answer given inside the call
    // from a later one. The result is a list of the event's code and level.
    Value callPlatform(std::string_view function, const Value::Items& args = {})
    {
        m_isCalling = true;
        m_platform->call(function, args);
        m_isCalling = false;
        return await();
    }

private:
    void _onStatus(StatusEvent& event)
    {
        EXPECT_FALSE(m_isCalling) << "answered synchronously";
        keep(Value::list({event.code(), event.level()}));
    }

    Ref<ExtensionContext> m_platform = ExtensionContext::open("com.vorn.ane.ruvo");
    bool m_isCalling = false;
};

TEST(SandboxGateway, LogsInByCookieAndCreditsAPurchaseOnce)
{
    const Sandbox sandbox;
    const std::string gateway = sandbox.address() + "/nebrath/en/gateway";
    // Must come before the client is made, because Client opens the extension as it is
    // constructed.
    installExtensions("pilot", gateway);
    const Ref<Client> client = make<Client>(gateway);

    EXPECT_EQ(client->call("loginService.getServer_new")[0]["url"], Value(sandbox.address()));
    EXPECT_EQ(client->call("loginService.user", {"1"})["description"], Value("登录已失效，请重新登录！"));
    EXPECT_EQ(client->call("loginService.nothing")["code"], Value("Server.UnknownMethod"));

    const Value login = client->callPlatform("RuvoLoginFunction");
    ASSERT_EQ(login[0], Value("onLoginSuccess"));
    const Value account = client->call("loginService.userLogin_ios_new", {"pilot", login[1], 2})["userid"];
    EXPECT_EQ(client->call("loginService.user", {account}), Value("new"));
    // "new" is also what loginService.user answers for an account without a commander, so it
    // cannot be a name. The last name has 13 characters.
    for (const char* name : {"new", "系统", "赤焰", "a b", "", "一二三四五六七八九十一二三"})
        EXPECT_TRUE(client->call("loginService.register", {name, "assets/player/p_0.jpg", account}).isText()) << name;
    EXPECT_TRUE(client->call("loginService.register", {"甲", "../../secret", account}).isText());
    ASSERT_EQ(client->call("loginService.register", {"甲", "assets/player/p_0.jpg", account}), Value(true));

    const Value order = client->call("loginService.pay_ruvo", {account, "甲", 50, 0, "1"})["trade_no"];
    EXPECT_EQ(client->callPlatform("RuvoBuyFunction", {order, 50, "星核"})[0], Value("onBuySuccess"));
    EXPECT_EQ(client->callPlatform("RuvoBuyFunction", {order, 50, "星核"})[0], Value("onBuyFailed"));
    // The second purchase reused a spent order, so the balance holds one credit only.
    EXPECT_EQ(client->call("loginService.DoLogin", {0, "甲", ""})["user"]["moneyPoint"], Value(15'000));
}

TEST(SandboxGateway, SaysWhenItsPortIsTaken)
{
    const Sandbox first;
    // The first sandbox stays alive to hold the port, which is the part of its address after the
    // last colon.
    const int port = std::stoi(split(first.address(), ":").back());
    EXPECT_THAT([&] { Sandbox({.port = port}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("cannot listen")));
}

} // namespace
} // namespace quarn::sandbox
