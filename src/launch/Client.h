#pragma once

#include "launch/Settings.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace quarn {

namespace sandbox {
class Sandbox;
}

/// The game on the stage, wired to its surroundings: the data folder, the native extensions, and the gateway, which
/// is a sandbox inside the process unless the settings name another. There is one in a process.
class Client {
public:
    /// The time that an inner sandbox goes by.
    enum class Clock { Real, Loop };

    /// Throws an `Error` when something that the game needs is missing.
    Client(const Settings& settings, Clock clock);
    ~Client();

private:
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    Ref<Sprite> m_root;
};

} // namespace quarn
