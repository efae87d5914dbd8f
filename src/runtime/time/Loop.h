#pragma once

#include "runtime/core/Callback.h"

#include <cstdint>
#include <optional>

namespace quarn {

/// Milliseconds on the loop's clock.
using Millis = std::int64_t;

/// Names a scheduled call. The default names none.
enum class TimerId : std::uint64_t { None = 0 };

/// Work that finishes outside the loop's clock, such as a network transfer.
class IoSource {
public:
    virtual ~IoSource() = default;
    virtual bool isBusy() const = 0;
    /// How many jobs it has ever begun; the driver tells a fresh job from a stalled one by it.
    virtual std::uint64_t jobsStarted() const = 0;
    /// Waits for progress at most so many real milliseconds, then calls back for the jobs that have finished.
    virtual void poll(int maxWait) = 0;
};

/// The one clock and scheduler of the client. It never reads real time: the host turns it, and tests turn it by hand.
/// A callback whose object has died is dropped; one that throws is reported as a fault, and the loop goes on.
class Loop {
public:
    static constexpr int FrameRate = 30;

    static Millis now();
    /// Milliseconds since 1970. Unlike everything else here it may be read from any thread.
    static Millis wallTime();
    static void setWallTime(Millis millisecondsSince1970);

    /// Calls once. Even with a delay of 0 the call comes only after the current event.
    static TimerId after(double delay, const Callback<>& callback);
    static TimerId every(double period, const Callback<>& callback);
    /// Does nothing for a call that has run or is none. Resets `id`.
    static void cancel(TimerId& id);

    /// Calls on each display frame, in the order added. The loop sleeps through frames that nobody listens to.
    static void addFrameListener(const Callback<>& listener);
    static void removeFrameListener(const Callback<>& listener);

    /// The source must outlive the loop's use of it.
    static void addIoSource(IoSource& source);
    static bool isIoBusy();
    static std::uint64_t ioJobsStarted();
    static void pollIo(int maxWait);

    /// When the next timer or frame is due; none when nothing is scheduled.
    static std::optional<Millis> nextDue();
    /// Sets the clock and runs what is due, each timer once however late it is. This is how a real host turns it.
    static void runAt(Millis time);
    /// Turns the clock by hand, stopping at the very time of every timer and frame on the way.
    static void advance(Millis duration);
};

} // namespace quarn
