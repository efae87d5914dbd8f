/*
 * Starts one client inside a test driver, takes it through the start and the registration, and
 * hands the same running game to its callers. The first call of either accessor pays for all of
 * that; later calls only return what is there.
 */
#include "Game.h"

#include "launch/Client.h"
#include "support/Folders.h"

#include <chrono>

namespace quarn::bench {

namespace {

struct Game {
    Game()
    {
        driver.wait(999);
        startSeconds = secondsOf([this] {
            driver.wait(1 + 1000 / Loop::FrameRate);
            driver.host().render();
        });
        driver.tap("skipBtn");
        driver.tap("startBtn");
        driver.fill("Login_CreatePlayerMC/txt", "远航者");
        driver.tap("registerBtn");
        driver.wait(2000);
        if (!driver.has("Main_MC"))
            driver.key(Key::Back);
        driver.host().render();
    }

    double startSeconds = 0;
    // The order of these members counts: `client` takes the path of `dataDir`, so the folder is
    // built first and destroyed after it.
    test::TempDir dataDir;
    test::Driver driver;
    Client client{{.dataDir = dataDir.path(), .veterans = true}, Client::Clock::Loop};
};

Game& running()
{
    static Game instance;
    return instance;
}

} // namespace

test::Driver& game()
{
    return running().driver;
}

double secondsToFirstFrame()
{
    return running().startSeconds;
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace quarn::bench
