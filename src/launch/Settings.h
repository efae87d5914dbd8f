#pragma once

#include "sandbox/Options.h"

#include <functional>
#include <string>

namespace quarn {

/// What the command line and the environment choose.
struct Settings {
    /// The login host, such as "https://login.example". Empty starts the sandbox inside the process.
    std::string gateway;
    std::string gatewayPath = "/gateway.php";
    /// Whom the stand-in for the distribution platform logs in as.
    std::string account = "player";
    /// Empty is the user's data folder.
    std::string dataDir;
    std::string applicationKey;
    /// 0 lets the host choose.
    int width = 0;
    int height = 0;

    /// For the inner sandbox: new commanders start with a developed empire.
    bool veterans = false;
    /// For the inner sandbox. The command line's default is the short one.
    sandbox::Tutorial tutorial = sandbox::Tutorial::None;
    /// For the driver: the file of commands, or empty for standard input.
    std::string script;
};

enum class Program { Game, Driver };

/// A program's `main`: reads the settings and runs `body`. An error becomes one sentence and the exit status 1.
int runWithSettings(int argc, char** argv, Program program, const std::function<int(const Settings&)>& body);

} // namespace quarn
