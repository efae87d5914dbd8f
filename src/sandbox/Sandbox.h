#pragma once

#include "runtime/core/Error.h"
#include "sandbox/Options.h"

#include <memory>
#include <string>

namespace quarn::sandbox {

/// The stand-in game server. It serves on loopback, from threads of its own, for as long as it lives.
class Sandbox {
public:
    /// Throws an `Error` when the port is taken, or the saved world is damaged, in use or cannot be written.
    explicit Sandbox(const Options& options = {});
    ~Sandbox();

    /// "http://127.0.0.1:PORT". Every path below it is the gateway.
    std::string address() const;

private:
    class Gateway;
    std::unique_ptr<Gateway> m_gateway;
};

} // namespace quarn::sandbox
