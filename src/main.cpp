/*
 * Runs the game in a window; the client is built first and outlives the window's run.
 */
#include "launch/Client.h"
#include "runtime/host/Window.h"

using namespace quarn;

int main(int argc, char** argv)
{
    return runWithSettings(argc, argv, Program::Game, [](const Settings& settings) {
        const Client client(settings, Client::Clock::Real);
        Window("Quarn", settings.width, settings.height).run();
        return 0;
    });
}
