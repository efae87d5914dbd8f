#include "Game.h"

#include "launch/Client.h"
#include "support/Folders.h"

namespace quarn::bench {

namespace {

struct Game {
    Game()
    {
        driver.wait(1000);
        driver.tap("skipBtn");
        driver.tap("startBtn");
        driver.fill("Login_CreatePlayerMC/txt", "远航者");
        driver.tap("registerBtn");
        driver.wait(2000);
        if (!driver.has("Main_MC"))
            driver.key(Key::Back);
        driver.host().render();
    }

    test::TempDir dataDir;
    test::Driver driver;
    Client client{{.dataDir = dataDir.path(), .veterans = true}, Client::Clock::Loop};
};

} // namespace

test::Driver& game()
{
    static Game running;
    return running.driver;
}

} // namespace quarn::bench
