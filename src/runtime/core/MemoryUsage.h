#pragma once

namespace quarn {

/// The client's memory figures, in megabytes.
struct MemoryUsage {
    double inUse = 0;
    /// Held by the allocator for later use.
    double free = 0;
    /// What the whole process keeps resident.
    double process = 0;

    static MemoryUsage measure();
    /// Hands the allocator's free memory back to the system.
    static void trim();
};

} // namespace quarn
