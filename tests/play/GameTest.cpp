/*
 * Plays the client inside the test process, on the loop's clock. launch builds the client from
 * `settings`, enterGame takes it to the main screen, and the other helpers act on or read what is
 * there.
 */
#include "play/GameTest.h"

#include "framework/easymvc/Sender.h"

#include <cstdlib>
#include <filesystem>

namespace quarn::test {

void GameTest::launch()
{
    Loop::setWallTime(1'800'000'000'000); // the same day and hour in every run
    m_client.emplace(settings, Client::Clock::Loop);
    wait(1000);
    tap("skipBtn");
}

void GameTest::enterGame(Start start)
{
    settings.veterans = start == Start::Veteran;
    launch();
    tap("startBtn");
    wait(500);
    fill("Login_CreatePlayerMC/txt", Commander);
    tap("registerBtn");
    wait(500);
    if (!isOnMainScreen())
        key(Key::Back);
    // A fatal assertion returns only from this function, so the calling test goes on unless it
    // checks for the failure.
    ASSERT_TRUE(isOnMainScreen()) << text("");
    // Empties both records of calls, so that a test's first commands() holds nothing from the
    // login.
    calls();
    gateway.takeCalls();
}

void GameTest::send(std::string_view notification, Any body, std::string_view type)
{
    Sender::getInstance().sendNotification(notification, std::move(body), type);
    wait(100);
}

std::string GameTest::message() const
{
    return has("Lib_Alert") ? text("Lib_Alert/txt[0]") : "";
}

std::string GameTest::confirm()
{
    // The text has to be read before the tap, which closes the popup.
    std::string shown = message();
    tap("Lib_Alert/doBtn");
    return shown;
}

std::vector<RemoteCall> GameTest::commands()
{
    static const std::set<std::string> automatic{"loginService.DoLogin", "loginService.getRefresh",
                                                 "chatService.GetMessage", "TaskService.GetUserTask"};
    std::vector<RemoteCall> made = calls();
    // The prefix must go first, because the names in `automatic` are written without it.
    for (RemoteCall& call : made)
        call.method = replaceAll(call.method, "nebrath.", "");
    std::erase_if(made, [](const RemoteCall& call) { return automatic.contains(call.method); });
    return made;
}

void GameTest::expectFinished(std::string_view name)
{
    EXPECT_THAT(audit(), testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("QUARN_SHOTS")) {
        std::filesystem::create_directories(folder);
        shot(concat(folder, '/', name, ".png"));
    }
}

} // namespace quarn::test
