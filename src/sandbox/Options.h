#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quarn::sandbox {

/// How a sandbox is set up.
struct Options {
    /// 0 takes any free port.
    int port = 0;
    /// The folder of the saved world. Without one the world lasts only as long as the sandbox.
    std::string dataDir;
    /// Milliseconds since 1970, asked from the sandbox's own threads. Without one, real time.
    std::function<std::int64_t()> clock;
    /// Fixes every roll of chance in a new world; 0 makes each world differ.
    std::uint64_t seed = 0;
    /// New commanders start with a developed base, a moon, a colony, every unit and a full bag.
    bool veterans = false;
};

} // namespace quarn::sandbox
