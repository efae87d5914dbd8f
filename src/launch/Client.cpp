/*
 * Starts the game in an order that matters: the data folder is set before the sandbox's options
 * read it, and the login host is known before the extensions and the game's root receive it.
 */
#include "launch/Client.h"

#include "game/Quarn_Ruvo.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Installation.h"
#include "runtime/time/Loop.h"
#include "sandbox/Extensions.h"
#include "sandbox/Sandbox.h"

namespace quarn {

namespace {

sandbox::Options sandboxOptions(const Settings& settings, Client::Clock clock)
{
    sandbox::Options options{
        .dataDir = Device::dataDir() + "/sandbox", .veterans = settings.veterans, .tutorial = settings.tutorial};
    if (clock == Client::Clock::Loop) {
        options.clock = &Loop::wallTime;
        options.seed = 1;
    }
    return options;
}

} // namespace

Client::Client(const Settings& settings, Clock clock)
{
    checkInstallation();
    if (!settings.dataDir.empty())
        Device::setDataDir(settings.dataDir);

    // Trailing slashes are cut, so `host//` becomes `host`. For an empty text or one of slashes
    // alone the search gives `npos`, which wraps to 0 when 1 is added; the result is empty and
    // starts the sandbox.
    std::string loginHost = settings.gateway.substr(0, settings.gateway.find_last_not_of('/') + 1);
    if (loginHost.empty()) {
        m_sandbox = std::make_unique<sandbox::Sandbox>(sandboxOptions(settings, clock));
        loginHost = m_sandbox->address();
    }
    sandbox::installExtensions(settings.account, loginHost);

    m_root = make<Quarn_Ruvo>(Quarn::Addresses{loginHost, settings.gatewayPath}, settings.applicationKey);
    Stage::instance().addChild(m_root);
}

// Defined here because `unique_ptr` needs the complete `Sandbox`, which the header only declares.
Client::~Client() = default;

} // namespace quarn
