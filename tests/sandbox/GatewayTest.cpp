#include "runtime/core/Strings.h"
#include "runtime/device/ExtensionContext.h"
#include "runtime/net/NetConnection.h"
#include "runtime/time/Loop.h"
#include "sandbox/Extensions.h"
#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

namespace quarn::sandbox {
namespace {

/// The client's side: remote calls over HTTP, and the platform's extension.
class Client : public Object {
public:
    explicit Client(const std::string& gateway)
    {
        m_connection->connect(gateway);
        m_platform->addEventListener(StatusEvent::STATUS, {this, &Client::_onStatus});
    }

    Value call(std::string_view method, const Value::Items& args = {})
    {
        const auto keep = [this](const Value& answer) { m_answer = answer; };
        const auto keepError = [this](const std::string& error) { m_answer = error; };
        m_connection->call(concat("nebrath.", method), args, {{this, keep}, {this, keep}, {this, keepError}});
        return await();
    }

    Value callPlatform(std::string_view function, const Value::Items& args = {})
    {
        m_platform->call(function, args);
        return await();
    }

private:
    void _onStatus(StatusEvent& event) { m_answer = Value::list({event.code(), event.level()}); }

    Value await()
    {
        EXPECT_FALSE(m_answer) << "answered synchronously";
        while (!m_answer) {
            Loop::pollIo(1);
            Loop::advance(0);
        }
        return *std::exchange(m_answer, std::nullopt);
    }

    Ref<NetConnection> m_connection = make<NetConnection>();
    Ref<ExtensionContext> m_platform = ExtensionContext::open("com.vorn.ane.ruvo");
    std::optional<Value> m_answer;
};

TEST(SandboxGateway, LogsInByCookieAndCreditsAPurchaseOnce)
{
    const Sandbox sandbox;
    const std::string gateway = sandbox.address() + "/nebrath/en/gateway";
    installExtensions("pilot", gateway);
    const Ref<Client> client = make<Client>(gateway);

    EXPECT_EQ(client->call("loginService.getServer_new")[0]["url"], Value(sandbox.address()));
    EXPECT_EQ(client->call("loginService.user", {"1"})["description"], Value("登录已失效，请重新登录！"));
    EXPECT_EQ(client->call("loginService.nothing")["code"], Value("Server.UnknownMethod"));

    const Value login = client->callPlatform("RuvoLoginFunction");
    ASSERT_EQ(login[0], Value("onLoginSuccess"));
    const Value account = client->call("loginService.userLogin_ios_new", {"pilot", login[1], 2})["userid"];
    EXPECT_EQ(client->call("loginService.user", {account}), Value("new"));
    for (const char* name : {"new", "系统", "赤焰", "a b", "", "一二三四五六七八九十一二三"})
        EXPECT_TRUE(client->call("loginService.register", {name, "assets/player/p_0.jpg", account}).isText()) << name;
    EXPECT_TRUE(client->call("loginService.register", {"甲", "../../secret", account}).isText());
    ASSERT_EQ(client->call("loginService.register", {"甲", "assets/player/p_0.jpg", account}), Value(true));

    const Value order = client->call("loginService.pay_ruvo", {account, "甲", 50, 0, "1"})["trade_no"];
    EXPECT_EQ(client->callPlatform("RuvoBuyFunction", {order, 50, "星核"})[0], Value("onBuySuccess"));
    EXPECT_EQ(client->callPlatform("RuvoBuyFunction", {order, 50, "星核"})[0], Value("onBuyFailed"));
    EXPECT_EQ(client->call("loginService.DoLogin", {0, "甲", ""})["user"]["moneyPoint"], Value(15'000));
}

TEST(SandboxGateway, SaysWhenItsPortIsTaken)
{
    const Sandbox first;
    const int port = std::stoi(split(first.address(), ":").back());
    EXPECT_THAT([&] { Sandbox({.port = port}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("cannot listen")));
}

} // namespace
} // namespace quarn::sandbox
