/*
 * Gathers the settings from the environment and the command line, then runs the program's body
 * with them. The body is called inside the same `try` as the parsing, so its exceptions also end
 * in a message and an exit status.
 */
#include "launch/Settings.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace quarn {

namespace {

void readSize(const std::string& text, Settings& settings)
{
    const auto sides = split(text, "x");
    settings.width = toInt(parseNumber(sides.front()));
    settings.height = toInt(parseNumber(sides.back()));
    // The count of sides is tested as well because only the first and last are read: `640x1x960`
    // would pass the range test alone.
    if (sides.size() != 2 || std::min(settings.width, settings.height) < 100
        || std::max(settings.width, settings.height) > 8192)
        throw CLI::ValidationError("--size", "give it as in 640x960, each side from 100 to 8192");
}

} // namespace

int runWithSettings(int argc, char** argv, Program program, const std::function<int(const Settings&)>& body)
{
    Settings settings;
    if (const char* key = std::getenv("QUARN_APP_KEY"))
        settings.applicationKey = key;

    CLI::App app(program == Program::Game ? "Quarn, a multiplayer space strategy game" : "Plays Quarn from a script");
    app.footer("The distribution platform's application key is read from QUARN_APP_KEY.");
    auto* gateway = app.add_option("--gateway", settings.gateway,
                                   "The login host; without it a sandbox server runs inside the game")
                        ->type_name("URL");
    app.add_option("--gateway-path", settings.gatewayPath, "The gateway's path on every server")
        ->type_name("PATH")
        ->capture_default_str();
    app.add_option("--account", settings.account, "The platform account to log in as")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_option("--data-dir", settings.dataDir, "Where the local store and the sandbox's world are kept")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, settings); }, "The window's size")
        ->type_name("WxH");
    // Excluding `--gateway` makes the combination an error, since the flag would have no effect on
    // another server.
    app.add_flag("--veterans", settings.veterans, "New commanders of the inner sandbox start with a developed empire")
        ->excludes(gateway);
    // Held as a name until parsing is done, then looked up in `tutorialNames()`. The lookup also
    // runs when the option is absent, so `short` must remain one of the names or `at` throws.
    std::string tutorial = "short";
    app.add_option("--tutorial", tutorial, "The chain of tasks that the inner sandbox leads new commanders through")
        ->check(CLI::IsMember(sandbox::tutorialNames()))
        ->capture_default_str()
        ->excludes(gateway);
    if (program == Program::Driver)
        app.add_option("script", settings.script, "One command a line; standard input without it")->type_name("SCRIPT");

    try {
        app.parse(argc, argv);
        settings.tutorial = sandbox::tutorialNames().at(tutorial);
        return body(settings);
    } catch (const CLI::ParseError& error) {
        // This handler must stand before the one for `std::exception`, from which `ParseError`
        // derives. A request for help arrives here too; `exit` prints the help and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace quarn
