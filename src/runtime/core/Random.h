#pragma once

#include <cstdint>

namespace quarn {

/// The client's one source of chance. Tests and the driver seed it; otherwise every run differs.
class Random {
public:
    static void seed(std::uint64_t seed);
    /// Uniform in [0, 1).
    static double real();
};

} // namespace quarn
