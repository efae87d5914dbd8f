// quarn-drive: the client without a window, played by a script.

#include "drive/Commands.h"
#include "launch/Client.h"
#include "runtime/core/Error.h"
#include "runtime/core/Random.h"
#include "runtime/core/Strings.h"

#include <fstream>
#include <iostream>

using namespace quarn;

namespace {

int play(const Settings& settings)
{
    std::ifstream file(settings.script);
    if (!settings.script.empty() && !file)
        throw Error("cannot read " + settings.script);

    // A fixed seed makes the random numbers repeat from run to run.
    Random::seed(1);
    // Built before the client and destroyed after it, so the observers already listen while the
    // client starts.
    test::Driver driver(settings.width > 0 ? settings.width : 640, settings.height > 0 ? settings.height : 960);
    const Client client(settings, Client::Clock::Loop);

    bool failed = false;
    for (std::string line; std::getline(file.is_open() ? file : std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (trimWhitespace(line).empty() || line.starts_with('#'))
            continue;
        const Value answer = test::runCommand(driver, line);
        // A failed command does not end the script; it is remembered for the exit code.
        failed = failed || !answer["ok"].flag();
        // `std::endl` flushes, so a program that feeds commands through a pipe can read each
        // answer before sending the next.
        std::cout << answer << std::endl;
    }
    return failed || takeFaultCount() > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    return runWithSettings(argc, argv, Program::Driver, play);
}
