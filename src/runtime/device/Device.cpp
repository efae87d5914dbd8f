/*
 * Keeps one process-wide `State` behind the static methods: the data folder, an optional
 * replacement for the browser and the exit flag. The state is made on first use, and the
 * environment is read for the folder at that moment. `openUrl` checks the address before it picks
 * the replacement or the system's opener.
 */
#include "runtime/device/Device.h"

#include "runtime/core/Strings.h"
#include "runtime/net/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace quarn {

namespace {

std::string userDataDir()
{
    // An empty or relative XDG_DATA_HOME is passed over, as the XDG rules ask.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/')
        return folder;
    const char* home = std::getenv("HOME");
    return concat(home ? home : ".", "/.local/share");
}

struct State {
    std::string dataDir = userDataDir() + "/quarn";
    Callback<const std::string&> browser;
    bool isExitRequested = false;
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

bool startSystemBrowser(std::string url)
{
    std::string program = "xdg-open";
    // The address is one argument of its own and passes through no shell, so its characters need
    // no quoting.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The opener may live as long as the browser does, so it is not the loop that waits for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means that the opener was started, not that a page has appeared. The thread above reaps
    // it, or it would stay a zombie.
    return true;
}

} // namespace

const std::string& Device::dataDir()
{
    return state().dataDir;
}

void Device::setDataDir(std::string folder)
{
    state().dataDir = std::move(folder);
}

bool Device::openUrl(const std::string& url)
{
    if (!isWebUrl(url))
        return false;
    if (!state().browser)
        return startSystemBrowser(url);
    state().browser(url);
    return true;
}

void Device::setBrowser(Callback<const std::string&> browser)
{
    state().browser = std::move(browser);
}

void Device::exit()
{
    state().isExitRequested = true;
}

bool Device::isExitRequested()
{
    return state().isExitRequested;
}

} // namespace quarn
