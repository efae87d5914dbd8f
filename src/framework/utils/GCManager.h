#pragma once

#include "runtime/core/Callback.h"

namespace quarn {

/// A development aid: a watch on objects that should die, a periodic memory trace and forced collections.
/// Objects die with their last reference, so a collection only hands freed memory back to the system.
class GCManager {
public:
    /// Whether the watch is on. Collections work either way.
    static inline bool support = true;

    /// The watch keeps nothing alive.
    static void addMonitor(const Object* object);
    /// Watches the direct children of a display container.
    template<class Container>
    static void addMonitorContainer(const Container* container)
    {
        for (const auto& child : container->children())
            addMonitor(child);
    }
    /// How many of the watched objects are still alive.
    static std::size_t getMonitoredCount();

    /// Traces the memory in use every `delay` ms. With `delayTimes` above 0, every tick after that many also collects,
    /// and the first of them calls `listener`.
    static void startMonitor(int delayTimes = -1, const Callback<>& listener = {}, double delay = 1000);
    static void stopMonitor();

    static void doGC();
    /// Waits `initDelay` ms, then collects `repeatCount` times, once a second. Replaces a scheduled series.
    static void GC(double initDelay, int repeatCount);
};

} // namespace quarn
