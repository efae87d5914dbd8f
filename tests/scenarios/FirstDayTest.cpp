// A newcomer's first day, and the same road on a bad line.

#include "play/Child.h"
#include "play/GameTest.h"
#include "runtime/core/Strings.h"

namespace quarn::test {
namespace {

using testing::HasSubstr;

/// Pages the console's tab to a facility and opens it.
void openFacility(const DriveChild& game, int tab, std::string_view name)
{
    game.run(concat("tap console/tab", tab));
    // The list may stand anywhere, so it is swiped up to five times one way and then up to five
    // times back, stopping as soon as the name is in view.
    for (const int dx : {250, -250}) {
        for (int page = 0; page < 5 && !game.has(concat("console/=", name)); ++page)
            game.run(concat("swipe console/viewport ", dx, " 0"));
    }
    game.run(concat("tap console/=", name));
}

// Starts from the main screen and returns to it with one Back, so that calls can follow each
// other.
std::string readDetail(const DriveChild& game, int tab, std::string_view name, std::string_view field)
{
    openFacility(game, tab, name);
    const std::string shown = game.text(field);
    game.run("key back");
    return shown;
}

TEST(FirstDay, EverythingIsStillThereAfterARestart)
{
    const TempDir home;
    // Both clients get the same data directory, and it is all that the second one inherits from
    // the first.
    const std::vector<std::string> arguments{"--data-dir", home.path()};
    DriveChild game(arguments);

    game.run("wait 5000");
    EXPECT_TRUE(game.has("skipBtn")) << "the intro is playing";
    game.run(R"(wait 6000
                tap startBtn
                tap Login_CreatePlayerMC/txt
                type 远航者
                tap b2
                tap registerBtn
                wait 500)");
    // Registration may leave another screen on top, and one Back then uncovers the main screen.
    if (!game.has("Main_MC"))
        game.run("key back");
    EXPECT_EQ(game.text("info/moneyTxt"), "10000");

    // The whole background tree is compared before and after the drag, so a shift in a single
    // object is enough to pass.
    const Value baseBefore = game.run("tree background");
    game.run("drag 400 500 200 400\nwait 2000");
    EXPECT_NE(game.run("tree background"), baseBefore);

    openFacility(game, 0, "金属矿场");
    game.run("tap updateBtn");
    const std::string timeLeft = game.text("buildList/c0");
    game.run("wait 2200");
    // The times are compared as text. That agrees with their order as long as both are written
    // with the same number of digits.
    EXPECT_LT(game.text("buildList/c0"), timeLeft);
    game.run("wait 60000");
    EXPECT_FALSE(game.has("buildList/c0"));

    openFacility(game, 1, "能量技术");
    game.run("tap updateBtn\nwait 120000");

    openFacility(game, 2, "护卫舰");
    // Three frigates are ordered and finished at once with x0, which costs 50 star cores: 10000
    // become 9950.
    game.run("fill inputTxt 3\ntap buildBtn\ntap buildList/c0\ntap x0\ntap Lib_Alert/doBtn");
    EXPECT_EQ(game.text("info/moneyTxt"), "9950");

    // This upgrade is cancelled, so its level must still be 1 after the restart.
    openFacility(game, 0, "晶体矿场");
    game.run("tap updateBtn\ntap buildList/c0\ntap cancelBtn\ntap Lib_Alert/doBtn\ntap closeBtn");
    EXPECT_FALSE(game.has("buildList/c0"));

    openFacility(game, 0, "太阳能电站");
    game.run("tap destroyBtn\ntap doBtn\ntap Lib_Alert/doBtn\nkey back\nkey back");

    game.run("tap chargeBtn\ntap Recharge_CellMC[0]\nwait 500");
    EXPECT_THAT(game.text("Lib_Alert"), HasSubstr("支付成功"));
    // Leaves the game through the pause button, and its prompt leads back to the login.
    game.run("tap Lib_Alert/doBtn\ntap pauseBtn\ntap Lib_Alert/doBtn\nwait 500");
    EXPECT_TRUE(game.has("startBtn"));
    // The first client has to end before the second starts, so that two of them never share the
    // data directory.
    EXPECT_EQ(game.finish(), 0);

    const DriveChild again(arguments);
    again.run("wait 1000\ntap skipBtn\ntap startBtn\nwait 500");
    // 10000 less the 50 for the speed-up, plus the 5000 that the recharge brought.
    EXPECT_EQ(again.text("info/moneyTxt"), "14950");
    EXPECT_EQ(readDetail(again, 0, "金属矿场", "lvTxt"), "2");
    EXPECT_EQ(readDetail(again, 0, "晶体矿场", "lvTxt"), "1");
    EXPECT_EQ(readDetail(again, 0, "太阳能电站", "lvTxt"), "1");
    EXPECT_EQ(readDetail(again, 1, "能量技术", "lvTxt"), "2");
    // The 3 frigates built before the restart are part of the 63, so 60 were there at the start.
    EXPECT_EQ(readDetail(again, 2, "护卫舰", "amountTxt"), "63");
}

// The ways in which a call can fail: the connection drops with a message, no answer ever comes, or
// the answer is a web page where a packet is due.
enum class Trouble { Down, Silent, Rubbish };

class BadLineTest : public GameTest, public testing::WithParamInterface<Trouble> {
protected:
    /// Takes a step while one method fails, expects to be told so in Chinese, and mends the line.
    void failOnce(std::string_view method, const std::function<void()>& step)
    {
        SCOPED_TRACE(method);
        if (GetParam() == Trouble::Down)
            gateway.disconnect(method, "无法连接服务器");
        else if (GetParam() == Trouble::Silent)
            gateway.silence(method);
        else
            gateway.raw(method, "<html>502 Bad Gateway</html>");
        step();
        // A silent call fails only when the client's own time limit runs out, so the wait has to
        // be longer than that limit. The line is mended afterwards, or the next step would fail
        // too.
        wait(16'000);
        gateway.forget(method);
        // U+4E00 is the first of the common Chinese characters. A message that begins with a Latin
        // letter or a bracket lies below it and fails, and an empty one makes at(0) throw.
        const std::u32string told = decodeUtf8(confirm());
        EXPECT_GE(told.at(0), U'一') << encodeUtf8(told);
        EXPECT_FALSE(isBusy());
    }

    /// The same taps fail once, and then succeed.
    void tapTwice(std::string_view method, const std::vector<std::string>& paths)
    {
        const auto step = [&] {
            for (const std::string& path : paths)
                tap(path);
        };
        // The failure has to leave the screen as it was, because the second round taps the very
        // same paths.
        failOnce(method, step);
        step();
    }
};

TEST_P(BadLineTest, EveryStepEndsInAMessageAndAWayOn)
{
    // Settings are read at the launch, which is itself the first failing step, so this has to come
    // before it.
    settings.veterans = true;
    failOnce("getServer_new", [&] { launch(); });
    wait(30'000);
    confirm();
    tap("retryBtn");
    tapTwice("getServer_new", {"serverBtn"});
    tap("Login_ServerCellMC[1]");
    // One press of startBtn sets off a chain of calls. Here the first breaks; in the next step it
    // succeeds, and the chain breaks at the second.
    failOnce("userLogin_ios_new", [&] { tap("startBtn"); });
    tapTwice("user", {"startBtn"});
    fill("Login_CreatePlayerMC/txt", Commander);
    failOnce("register", [&] { tap("registerBtn"); });
    // This time the registration itself goes through and only the login after it fails. The
    // commander therefore exists, and startBtn is enough to go on.
    failOnce("DoLogin", [&] { tap("registerBtn"); });
    tap("startBtn");
    send("doClose");
    ASSERT_TRUE(isOnMainScreen());

    failOnce("buildService.getList", [&] { openFacility(0, "金属矿场"); });
    failOnce("build", [&] { tap("updateBtn"); });
    tap("closeBtn");
    openFacility(0, "金属矿场");
    tap("updateBtn");
    tap("buildList/c0");
    // The step answers the question whether to cancel, and failOnce then confirms the message
    // about the failure.
    failOnce("cancelBuild", [&] {
        tap("cancelBtn");
        confirm();
    });
    // The failed cancelling has left the order in the list, so it can still be sped up.
    tapTwice("useProp", {"x3", "Lib_Alert/doBtn"});

    openFacility(0, "金属矿场");
    EXPECT_EQ(text("lvTxt"), "21");
    tap("destroyBtn");
    tapTwice("destroyBuild", {"doBtn"});
    EXPECT_EQ(confirm(), "建筑拆除成功");
    send("doClose");

    failOnce("fleetService.getList", [&] { openFacility(2, "护卫舰"); });
    fill("inputTxt", "2");
    tapTwice("row", {"buildBtn"});
    EXPECT_TRUE(has("buildList/c0"));

    tap("chargeBtn");
    tapTwice("pay_ruvo", {"Recharge_CellMC[0]"});
    EXPECT_THAT(confirm(), HasSubstr("支付成功"));

    failOnce("DoLogin", [&] { tap("refreshBtn"); });
    EXPECT_TRUE(has("startBtn")) << "OK leads back to the login";
}

// The whole road is walked once for each kind of trouble.
INSTANTIATE_TEST_SUITE_P(Gateway, BadLineTest, testing::Values(Trouble::Down, Trouble::Silent, Trouble::Rubbish));

TEST(FirstDay, AHostThatRefusesTheConnectionIsExplained)
{
    const TempDir home;
    // Nothing is expected to listen on port 1 of this machine, so the system itself refuses the
    // connection and no gateway script is needed.
    const DriveChild game({"--data-dir", home.path(), "--gateway", "http://127.0.0.1:1"});
    game.run("wait 1000\ntap skipBtn");
    EXPECT_THAT(game.text("Lib_Alert"), HasSubstr("请"));
}

} // namespace
} // namespace quarn::test
