/*
 * Drives the login, payment and push code with a Recorder in place of the native extensions. A
 * test starts an action through Constants::SDK or JPushSDK, reads the native calls with take(),
 * sends a status back with answer(), and then looks at the popup and at the count of successes.
 * The Recorder has to be installed before the action whose calls are to be noted.
 */
#include "game/ane/JPushSDK.h"
#include "game/model/core/Constants.h"
#include "game/sdk/ISDK.h"
#include "play/GameTest.h"
#include "runtime/device/Device.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands for both native extensions: it notes the calls, and answers when the test says so.
class Recorder : public Extension {
public:
    static Ref<Recorder> install()
    {
        const auto recorder = make<Recorder>();
        for (const char* id : {"com.vorn.ane.ruvo", "com.vorn.ane.jpush"})
            ExtensionContext::registerExtension(id, recorder);
        return recorder;
    }

    void call(ExtensionContext& context, std::string_view function, const Value::Items& args) override
    {
        // One recorder serves both extension ids, so an answer goes to whichever context called
        // last. answer() therefore needs an earlier call, and a push call between a login and its
        // answer would send the answer to the wrong context.
        m_lastCaller = &context;
        m_calls.push_back({std::string(function), args});
    }

    void answer(std::string code, std::string level) { m_lastCaller->postStatus(std::move(code), std::move(level)); }
    // Empties the log as it hands it over, so each check sees only the calls made since the
    // previous take().
    std::vector<RemoteCall> take() { return std::exchange(m_calls, {}); }

private:
    WeakRef<ExtensionContext> m_lastCaller;
    std::vector<RemoteCall> m_calls;
};

class RuvoTest : public GameTest {
protected:
    void answer(std::string code, std::string level = {})
    {
        native->answer(std::move(code), std::move(level));
        wait(100);
    }

    Ref<Recorder> native;
    int successes = 0;
    Callback<> onSuccess = [this] { ++successes; };
};

TEST_F(RuvoTest, LogsInAndOutOnlyOnThePlatformsWord)
{
    settings.applicationKey = "k3y";
    launch();
    native = Recorder::install();
    Constants::SDK->init();
    EXPECT_THAT(native->take(),
                ElementsAre(call("RuvoInitFunction", "216", "k3y", "645", "1"), call("JPushInitFunction", true)));

    // The second pair carries a success code, but the part before the bar is blank. It has to end
    // in the same failure message as a real refusal, since no user id can be read from it.
    for (const auto& [code, level] : {std::pair{"onLoginFailed", "7|t"}, {"onLoginSuccess", "  |t"}}) {
        Constants::SDK->login(onSuccess);
        EXPECT_EQ(text("Lib_Progress"), "正在获取帐户信息，请稍候");
        answer(code, level);
        EXPECT_EQ(confirm(), "登陆失败，请重试");
    }
    Constants::SDK->login(onSuccess);
    answer("onLoginSuccess", "42|ticket|x");
    // No login is pending by now, so this answer must neither raise the count nor replace user 42.
    answer("onLoginSuccess", "43|unasked");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Constants::SDK->getUID(), "42");
    EXPECT_EQ(Constants::SDK->getLoginCredential(), "42|ticket|x");

    Constants::SDK->logout(onSuccess);
    answer("onLogoutFailed");
    EXPECT_EQ(confirm(), "注销失败，请重试");
    EXPECT_EQ(successes, 1);
    Constants::SDK->logout(onSuccess);
    answer("onLogoutSuccess");
    EXPECT_EQ(successes, 2);
    EXPECT_FALSE(isBusy());
}

TEST_F(RuvoTest, PaysOnlyWithAnOrderNumberFromTheLoginHost)
{
    enterGame();
    native = Recorder::install();
    // In turn: an error text, an object without the number, an empty number and no object at all.
    // Each has to end in a message, with no native purchase started.
    for (const char* order : {"'没有这种充值套餐！'", "{}", "{'trade_no':''}", "null"}) {
        gateway.answer("pay_ruvo", json(order));
        Constants::SDK->buy({.price = 50}, onSuccess);
        wait(100);
        EXPECT_NE(confirm(), "") << order;
        EXPECT_FALSE(isBusy());
    }
    EXPECT_THAT(native->take(), IsEmpty());

    gateway.answer("pay_ruvo", json("{'trade_no':9001}"));
    for (const auto& [code, shown] :
         {std::pair{"onBuyFailed", "支付出错，请稍候重试！"}, {"onBuySuccess", "支付成功！ 请稍候刷新游戏。"}}) {
        // Holds in both rounds because the failed purchase comes first; with the pairs swapped,
        // the second round would start at 1.
        EXPECT_EQ(successes, 0);
        Constants::SDK->buy({.price = 300}, onSuccess);
        wait(100);
        EXPECT_EQ(calls().back(), call("nebrath.loginService.pay_ruvo", "1", Commander, 300, 0, "1"));
        EXPECT_THAT(gateway.takeCalls().back().url, testing::EndsWith("/nebrath/en/gateway.php"));
        EXPECT_THAT(native->take(), ElementsAre(call("RuvoBuyFunction", "9001", 300, "星核")));
        answer(code);
        EXPECT_EQ(confirm(), shown);
    }
    EXPECT_EQ(successes, 1);
}

TEST_F(RuvoTest, KeepsThePushTagsOfEveryCommander)
{
    enterGame();
    native = Recorder::install();
    Constants::SDK->wakeup();
    Constants::SERVER_ID = "5";
    Constants::GAME_ID = "xyz";
    Constants::SDK->bind();
    // The alias follows the current server and name, while the tags grow: after the change to
    // server 5 the old pair is still sent, ahead of "5_xyz" and "s5".
    EXPECT_THAT(native->take(),
                ElementsAre(call("JPushSetAliasAndTagsFunction", "1_远航者", "1_远航者", "s1"),
                            call("JPushSetAliasAndTagsFunction", "5_xyz", "1_远航者", "s1", "5_xyz", "s5")));
}

TEST_F(RuvoTest, UploadsNothingAtTheFirstStart)
{
    Device::setDataDir(dataDir.path());
    native = Recorder::install();
    // Day 7 is sent as 0 and the days keep their order, so {1, 6, 7} becomes "160". The list holds
    // this one call, which shows that no alias went out from the fresh data folder.
    JPushSDK::getInstance().setNotificationTime({1, 6, 7}, 8, 22);
    EXPECT_THAT(native->take(), ElementsAre(call("JPushSetTimeFunction", "160", 8, 22)));
}

TEST_F(RuvoTest, UploadsTheStoredAliasAtALaterStart)
{
    Device::setDataDir(dataDir.path());
    // The store must be filled before getInstance(), the call that makes the SDK read the alias
    // and send it.
    const auto store = LocalStore::open("com.vorn.ane.jpush");
    store->set("alias", "3_abc");
    store->set("tags", json("{'s3':'s3'}"));
    native = Recorder::install();
    JPushSDK::getInstance();
    EXPECT_THAT(native->take(), ElementsAre(call("JPushSetAliasAndTagsFunction", "3_abc", "s3")));
}

} // namespace
} // namespace quarn::test
