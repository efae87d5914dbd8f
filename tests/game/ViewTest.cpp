/*
 * Plays the client's shell through its screens, popups, Back key, background mode and session,
 * mostly by moving the test's clock and reading what is shown. Tests that need a commander begin
 * with enterGame(), while those about popups alone need only launch(). Waiting times are chosen
 * just before and just after a limit, so a change to a timer in the client shows up here.
 */
#include "framework/Hearing.h"
#include "game/model/core/Constants.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"
#include "play/GameTest.h"
#include "runtime/core/Error.h"
#include "runtime/device/Device.h"

namespace quarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Shell : GameTest {};

TEST_F(Shell, TheIntroStartsAfterASecondAndTakesOneClipFrameForEachDisplayFrame)
{
    int logins = 0;
    // Listens before the client exists, so that no login event can be missed.
    const Hearing login(Constants::DO_LOGIN, [&] { ++logins; });
    const Client client(settings, Client::Clock::Loop);
    wait(999);
    EXPECT_FALSE(has("skipBtn"));
    // This reaches 9000 ms: one second of delay and 8000 ms of clip, with the skip button still
    // there. It is gone 100 ms later.
    wait(1 + 8000);
    EXPECT_TRUE(has("skipBtn"));
    wait(100);
    EXPECT_FALSE(has("skipBtn"));
    EXPECT_TRUE(has("Login_MainLite"));
    wait(3000);
    EXPECT_EQ(logins, 1);
}

TEST_F(Shell, ScreensStackAndBackTakesThemOffOneByOne)
{
    enterGame();
    tap("chargeBtn");
    send("doRow");
    EXPECT_FALSE(has("Main_MC"));
    send("doClose");
    EXPECT_TRUE(isOnMainScreen());

    openFacility(0, "金属矿场");
    send("doRecharge");
    EXPECT_FALSE(has("=金属矿场"));
    Progress::open();
    key(Key::Back);
    EXPECT_TRUE(has("=金属矿场")) << "Back closes the screen under the busy popup";
    EXPECT_TRUE(isBusy());
    Progress::close();
    key(Key::Back);
    EXPECT_TRUE(isOnMainScreen());

    send("doChina");
    EXPECT_TRUE(isOnMainScreen()) << "without a building the dialog closes itself, and Back must not find it";
    key(Key::Back);
    EXPECT_EQ(message(), "确定退出登录当前的帐号吗？");
    key(Key::Back);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(isOnMainScreen());
}

TEST_F(Shell, LogoutSilencesTheClientAndBackThenOffersTheExit)
{
    enterGame();
    tap("pauseBtn");
    confirm();
    ASSERT_TRUE(has("Login_MainLite"));
    // Drops the calls gathered up to the logout, so that the later check sees only what a silent
    // client should not have sent.
    calls();
    pause();
    resume();
    wait(300'000);
    EXPECT_THAT(calls(), IsEmpty());

    key(Key::Back);
    EXPECT_FALSE(Device::isExitRequested());
    EXPECT_EQ(confirm(), "是否确定退出游戏？");
    EXPECT_TRUE(Device::isExitRequested());
}

TEST_F(Shell, InTheBackgroundOnlyTheChatIsPolledAndComingBackReloads)
{
    enterGame();
    pause();
    // Four polls in 125 s fit a beat of 30 s: at 30, 60, 90 and 120 s.
    wait(125'000);
    EXPECT_THAT(gateway.takeMethods(), ElementsAre("GetMessage", "GetMessage", "GetMessage", "GetMessage"));
    resume();
    const auto methods = gateway.takeMethods();
    EXPECT_EQ(methods.front(), "DoLogin");
    EXPECT_THAT(methods, Contains("getRefresh"));
    EXPECT_FALSE(isBusy());
}

TEST_F(Shell, OnlyAFailedRefreshThatThePlayerAskedForOffersANewLogin)
{
    enterGame();
    gateway.answer("getRefresh", "维护中");
    gateway.answer("DoLogin", "维护中");
    // Long enough for a refresh that the client starts by itself, whose failure must stay unseen.
    // The same failure after a tap on the button has to ask the player.
    wait(121'000);
    EXPECT_EQ(message(), "");

    tap("refreshBtn");
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(confirm(), "数据获取出错\n点击【确定】重新登陆\n点击【取消】返回");
    EXPECT_TRUE(has("Login_MainLite"));
}

TEST_F(Shell, TheBusyPopupCountsDownAndThenOffersAWayOut)
{
    launch();
    Progress::open("稍候");
    wait(20'000);
    EXPECT_EQ(text("Lib_Progress"), "稍候(5)");
    EXPECT_THROW(tap("startBtn"), Error) << "the veil takes every touch";

    // Opening the popup again starts its time afresh. After 14.9 s there is no countdown yet,
    // although 34.9 s have passed since the first opening; at 25 s the way out is offered, which
    // agrees with the (5) shown at 20 s above.
    Progress::open();
    wait(14'900);
    EXPECT_EQ(text("Lib_Progress"), "正在加载数据...");
    wait(10'100);
    EXPECT_THAT(text("Lib_Progress"), HasSubstr("网络信号不给力"));
    expectFinished("Progress");
    tap("Lib_Progress/closeBtn");
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(has("veil"));
}

TEST_F(Shell, AMessageOpenedFromACallbackStaysAndAnyLengthKeepsItsButton)
{
    launch();
    std::string log;
    MessageBox::open(
        "被替换", MessageBox::BOTH, [&] { log += "dropped "; }, [&] { log += "dropped "; });
    // Replaces the first box without running either of its callbacks. Its own confirm callback
    // opens another box, which must survive the closing of the one that was confirmed.
    MessageBox::open(
        "第一", MessageBox::BOTH, [] { MessageBox::open("<b>第二</b>"); }, [&] { log += "cancelled "; });
    expectFinished("MessageBox");
    EXPECT_EQ(confirm(), "第一");
    EXPECT_FALSE(has("cancelBtn"));
    EXPECT_EQ(confirm(), "<b>第二</b>");
    EXPECT_EQ(log, "");

    MessageBox::open(std::string(10'000, 'x'));
    confirm();
    EXPECT_THAT(text(""), Not(HasSubstr("xxx")));
}

} // namespace
} // namespace quarn::test
