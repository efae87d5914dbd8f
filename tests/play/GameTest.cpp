#include "play/GameTest.h"

#include "drive/Finder.h"
#include "framework/easymvc/Sender.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cstdlib>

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
    ASSERT_TRUE(isOnMainScreen()) << text("");
    calls();
    gateway.takeCalls();
}

void GameTest::openMenu(std::string_view caption)
{
    pageTo("menuPanel", caption);
}

void GameTest::openFacility(int tab, std::string_view name)
{
    tap(concat("console/tab", tab));
    pageTo("console", name);
}

void GameTest::pageTo(const std::string& panel, std::string_view caption)
{
    const std::string entry = concat(panel, "/=", caption);
    for (const std::string& arrow : {panel + "/prevBtn", panel + "/nextBtn"}) {
        while (!has(entry) && isEnabled(arrow)) {
            tap(arrow);
            wait(300);
        }
    }
    tap(entry);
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
    std::string shown = message();
    tap("Lib_Alert/doBtn");
    return shown;
}

bool GameTest::isOnMainScreen() const
{
    // The root holds the main clip and the screen stack; the legion screens cover the one without hiding it.
    const auto* root = as<Sprite>(Stage::instance().getChildAt(0));
    return has("Main_MC") && as<Sprite>(root->children().back())->numChildren() == 0;
}

bool GameTest::findWayToMainScreen()
{
    const auto tapAny = [this](std::initializer_list<std::string_view> paths) {
        return std::ranges::any_of(paths, [this](std::string_view path) { return tapIfPossible(path); });
    };
    constexpr int Patience = 100;
    for (int step = 0; step < Patience; ++step) {
        const bool hasPopup = Stage::instance().numChildren() > 1;
        if (!hasPopup && isOnMainScreen())
            return true;
        if (hasPopup || has("Login_BG")) {
            if (!tapAny({"Lib_Alert/cancelBtn", "Lib_Alert/doBtn", "closeBtn", "retryBtn", "bakBtn", "startBtn",
                         "Login_ServerCellMC"}))
                wait(5000);
        } else {
            key(Key::Back);
        }
    }
    return false;
}

bool GameTest::tapIfPossible(std::string_view path)
{
    const bool possible =
        std::ranges::any_of(findAll(path), [](auto* match) { return reachablePoint(*match).has_value(); });
    if (possible)
        tap(path);
    return possible;
}

std::vector<RemoteCall> GameTest::commands()
{
    static const std::set<std::string> automatic{"loginService.DoLogin", "loginService.getRefresh",
                                                 "chatService.GetMessage", "TaskService.GetUserTask"};
    std::vector<RemoteCall> made = calls();
    for (RemoteCall& call : made)
        call.method = replaceAll(call.method, "nebrath.", "");
    std::erase_if(made, [](const RemoteCall& call) { return automatic.contains(call.method); });
    return made;
}

void GameTest::expectFinished(std::string_view name)
{
    EXPECT_THAT(audit(), testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("QUARN_SHOTS"))
        shot(concat(folder, '/', name, ".png"));
}

} // namespace quarn::test
