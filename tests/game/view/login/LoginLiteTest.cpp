/*
 * Plays the login page against a scripted gateway: it starts the client, taps and fills controls
 * by name, moves time on with wait, then compares the texts shown with the remote calls made.
 * Answers are set by method name ahead of the step that triggers the request. Reading the calls
 * uses them up, so a bare calls() or takeCalls() discards earlier traffic and leaves the next
 * check with only what the step under test caused. The cases run from choosing a server and
 * creating a commander to timeouts, refusals and a failed snapshot.
 */
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Constants.h"
#include "play/GameTest.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The complete wait text without a countdown, so comparing it for equality also proves that no
// countdown is appended yet.
constexpr const char* Waiting = "正在获取服务器列表...\n* 初始化时间较长，请耐心等待";
// The recommended server is deliberately not the first, so a test can tell the two fallbacks
// apart.
constexpr const char* Servers = "[{'id':1,'name':'天狼','url':'http://one.test'},"
                                " {'id':2,'name':'织女','url':'http://two.test','isRecommend':true},"
                                " {'id':3,'name':'参宿','url':'http://three.test'}]";

class LoginLiteTest : public GameTest {
protected:
    /// Hosts that only the scripts answer for, with an account that has no commander yet.
    void launchScripted()
    {
        // The host and all answers must be in place before launch(), because the server list is
        // fetched as the client starts.
        settings.gateway = "http://login.test";
        gateway.answer("getServer_new", json(Servers));
        gateway.answer("userLogin_ios_new", json("{'userid':'77'}"));
        gateway.answer("user", "new");
        launch();
    }

    void startOver(std::string_view servers)
    {
        // The new list replaces the earlier answer first, since DO_LOGIN makes the login page
        // fetch it again. What the player chose before survives this.
        gateway.answer("getServer_new", json(servers));
        send(Constants::DO_LOGIN);
    }

    std::vector<std::string> urls()
    {
        std::vector<std::string> asked;
        // Takes the calls away, so a second urls() reports only requests made since the first.
        for (const FakeGateway::Call& made : gateway.takeCalls())
            asked.push_back(made.url);
        return asked;
    }

    // The host set in launchScripted() plus the path for the login service; change both together.
    // Requests to a chosen game server use a shorter path after its url.
    static constexpr const char* LoginGateway = "http://login.test/nebrath/en/gateway.php";
};

TEST_F(LoginLiteTest, CreatesACommanderAndLaterFindsIt)
{
    launch();
    expectFinished("login-start");
    tap("startBtn");
    wait(200);
    EXPECT_THAT(calls(), ElementsAre(call("nebrath.loginService.getServer_new"),
                                     call("nebrath.loginService.userLogin_ios_new", "player", "player|sandbox", 2),
                                     call("nebrath.loginService.user", "1")));

    // With no name filled in, the page complains by itself and sends nothing.
    tap("registerBtn");
    EXPECT_EQ(confirm(), "请输入指挥官名称!");
    EXPECT_THAT(calls(), IsEmpty());

    fill("Login_CreatePlayerMC/txt", Commander);
    tap("chnBtn2");
    tap("b6");
    expectFinished("login-create");
    tap("registerBtn");
    wait(200);
    // The picture follows from the tap on b6. Contains is used because other calls may accompany
    // the registration.
    EXPECT_THAT(calls(), testing::Contains(
                             call("nebrath.loginService.register", Commander, "assets/player/p_6.jpg", "1", "32")));
    EXPECT_FALSE(has("Login_BG") || isBusy());
    EXPECT_EQ(Constants::GAME_ID, Commander);
    EXPECT_EQ(Constants::LOGIN_NAME, "player");

    // Leaves the game and logs in again. The commander exists now, so startBtn alone must get past
    // the login page, with no creation form in between.
    send(Constants::DO_CLOSE);
    tap("pauseBtn");
    confirm();
    tap("startBtn");
    wait(200);
    EXPECT_FALSE(has("Login_BG") || isBusy());
}

TEST_F(LoginLiteTest, ShowsTheRememberedServerElseTheRecommendedElseTheFirst)
{
    launchScripted();
    EXPECT_EQ(text("serverTxt"), "2区    织女    推荐");

    tap("serverBtn");
    // The recommended row is red and an ordinary one white.
    EXPECT_EQ(color("Login_ServerCellMC[0]"), 0xFFFFFFu);
    EXPECT_EQ(color("Login_ServerCellMC[1]"), 0xFF0000u);
    EXPECT_EQ(text("Login_ServerCellMC[2]"), "3区    参宿    ");
    expectFinished("login-servers");
    tap("Login_ServerCellMC[2]");
    EXPECT_EQ(text("serverTxt"), "3区    参宿");

    // Server 9 is both the only and the recommended entry, yet the remembered choice of server 3
    // outranks it.
    startOver("[{'id':9,'name':'北极','url':'http://nine.test','isRecommend':true}]");
    EXPECT_EQ(text("serverTxt"), "3区    参宿") << "no longer listed, but remembered";

    // Server 3 returns with another url. It is recognised by its id, and the url of the fresh list
    // must win over the remembered one.
    startOver("[{'id':1,'name':'天狼','url':'http://one.test'},{'id':3,'name':'参宿','url':'http://moved.test'}]");
    gateway.takeCalls();
    tap("startBtn");
    EXPECT_THAT(urls(), ElementsAre(LoginGateway, "http://moved.test/gateway.php"));
    EXPECT_EQ(Model::loginProxy()->getLoginServer()->url, "http://moved.test");
    EXPECT_EQ(Constants::SERVER_ID, "3");
}

TEST_F(LoginLiteTest, FallsBackToTheFirstServer)
{
    // The null entry has to be skipped. Nothing is remembered or recommended, so the first real
    // entry, id 4, is taken.
    gateway.answer("getServer_new", json("[null,{'id':4,'name':'甲','url':'a'},{'id':5,'name':'乙','url':'b'}]"));
    launch();
    EXPECT_EQ(text("serverTxt"), "4区    甲");
    EXPECT_EQ(Model::loginProxy()->getLoginServer()->id, 4);
}

TEST_F(LoginLiteTest, CountsDownAndOffersARetryHoweverTheMessageIsDismissed)
{
    gateway.silence("getServer_new");
    launch();
    expectFinished("login-wait");
    // Each pass takes 45 s: the alert is up and no countdown shows at 34 s, the countdown reads 10
    // at 35 s and 1 at 44 s, and the final message comes at 45 s. The second pass begins with
    // retryBtn, which proves that a retry restarts the whole sequence.
    for (const bool byBackKey : {false, true}) {
        wait(34'000);
        EXPECT_EQ(confirm(), "网络连接超时，请重试！");
        EXPECT_EQ(text("Login_Timeout"), Waiting);
        wait(1000);
        EXPECT_THAT(text("Login_Timeout"), EndsWith("等待(10)"));
        wait(9000);
        EXPECT_THAT(text("Login_Timeout"), EndsWith("等待(1)"));
        wait(1000);
        EXPECT_EQ(message(), "亲爱的指挥官，您现在的网络信号不给力，请调整网络后重试!");
        EXPECT_FALSE(has("retryBtn"));
        // The retry button appears only once the message is gone, and both ways of dismissing it
        // must lead there.
        byBackKey ? key(Key::Back) : tap("Lib_Alert/doBtn");
        expectFinished("login-retry");
        tap("retryBtn");
    }
    // The last retry is still unanswered here. Its late answer must show the page and stop the
    // countdown; 60 s is longer than the 45 s after which a running wait would complain.
    gateway.answerLate(json(Servers));
    wait(100);
    EXPECT_TRUE(has("startBtn"));
    wait(60'000);
    EXPECT_EQ(message(), "") << "the wait has ended";
}

TEST_F(LoginLiteTest, AFailedOrEmptyListIsAFailedFetch)
{
    launchScripted();
    // An empty list and a plain string both count as failures. The page already has a server, so
    // it keeps showing that one.
    for (const char* answer : {"[]", "'维护中'"}) {
        gateway.answer("getServer_new", json(answer));
        tap("serverBtn");
        EXPECT_NE(confirm(), "");
        EXPECT_EQ(text("serverTxt"), "2区    织女    推荐");
    }
    // After starting over there is no page to return to, so the wait text is shown instead.
    startOver("[]");
    EXPECT_NE(confirm(), "");
    EXPECT_EQ(text("Login_Timeout"), Waiting);
}

TEST_F(LoginLiteTest, AsksOnlyTheLoginHostAfterAFailedCheck)
{
    launchScripted();
    // The number is neither "new" nor a commander's name, so the check fails.
    gateway.answer("user", 5);
    for (const char* next : {"startBtn", "serverBtn"}) {
        tap("startBtn");
        EXPECT_EQ(confirm(), "进入服务器出错，请重试!");
        gateway.takeCalls();
        tap(next);
        // The failed check had already addressed the chosen game server. Whichever button comes
        // next, its first request must go to the login host again.
        EXPECT_EQ(urls().at(0), LoginGateway) << next;
        if (!message().empty())
            confirm();
    }
}

TEST_F(LoginLiteTest, StaysOnItsPageAfterARefusal)
{
    launchScripted();
    tap("startBtn");
    gateway.answer("register", "这个名称已被使用！");
    // A single space passes the empty-name check and is sent unchanged.
    fill("Login_CreatePlayerMC/txt", " ");
    tap("b2");
    tap("chnBtn2");
    // Switching the set takes l2 off the page but does not undo the choice made with b2: the
    // registration still sends p_2.
    tap("chnBtn2");
    EXPECT_FALSE(has("Login_CreatePlayerMC/l2"));
    calls();
    tap("registerBtn");
    EXPECT_THAT(calls(), ElementsAre(call("nebrath.loginService.register", " ", "assets/player/p_2.jpg", "77", "32")));
    EXPECT_EQ(confirm(), "这个名称已被使用！");

    // Going back and returning keeps the set that was shown but drops the chosen picture, so p_0
    // is sent this time.
    tap("bakBtn");
    tap("startBtn");
    EXPECT_TRUE(has("Login_CreatePlayerMC/l7")) << "the set stays";
    fill("Login_CreatePlayerMC/txt", "甲");
    tap("registerBtn");
    EXPECT_EQ(calls().back().args.at(1), "assets/player/p_0.jpg");
    confirm();

    tap("bakBtn");
    gateway.answer("userLogin_ios_new", false);
    tap("startBtn");
    EXPECT_EQ(confirm(), "用户名或密码错误，请重试");
    EXPECT_TRUE(has("startBtn") && !isBusy());
}

TEST_F(LoginLiteTest, StartsOverCleanlyAfterAFailedSnapshot)
{
    launchScripted();
    // Announces a snapshot nobody requested; the login page must not react by leaving.
    send(LoginProxy::DOLOGINCOMPLETED);
    ASSERT_TRUE(has("startBtn")) << "a snapshot that it did not ask for";

    // A name instead of "new" means that the commander exists, so the client goes on to DoLogin,
    // which the next answer refuses.
    gateway.answer("user", Commander);
    gateway.answer("DoLogin", "服务器维护中");
    gateway.answer("getMessage", false);
    tap("startBtn");
    wait(200);
    EXPECT_EQ(confirm(), "服务器维护中");
    // Counting, rather than only looking for it, catches a second login page laid over the first.
    EXPECT_EQ(count("Login_BG"), 1);
    EXPECT_EQ(count("startBtn"), 1);
    EXPECT_FALSE(isBusy());

    calls();
    pause();
    resume();
    // Five minutes would cover ten chat polls of 30 s and two refreshes of 120 s, the intervals
    // used in the main screen tests, so a timer left running would show up.
    wait(300'000);
    EXPECT_THAT(calls(), IsEmpty()) << "no poll and no reload goes to the login host";
}

} // namespace
} // namespace quarn::test
