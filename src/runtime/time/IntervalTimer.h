#pragma once

#include "runtime/time/Loop.h"

namespace quarn {

/// A timer that can be stopped, restarted and asked for its count. Its owner holds it by value; it stops when it dies.
class IntervalTimer {
public:
    /// With a repeat count above 0 it stops by itself at that tick, just before calling `onTick` for the last time.
    IntervalTimer(double delay, Callback<> onTick, int repeatCount = 0);
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;
    ~IntervalTimer() { stop(); }

    /// The first tick comes one full delay later. Does nothing while it runs.
    void start();
    void stop() { Loop::cancel(m_id); }
    /// Stops it and sets the count to 0.
    void reset();
    void restart();

    bool isRunning() const { return m_id != TimerId::None; }
    int currentCount() const { return m_currentCount; }

    double delay() const { return m_delay; }
    /// A running timer begins a new period.
    void setDelay(double delay);
    void setRepeatCount(int repeatCount) { m_repeatCount = repeatCount; }

private:
    void tick();

    double m_delay;
    Callback<> m_onTick;
    int m_repeatCount;
    int m_currentCount = 0;
    TimerId m_id = TimerId::None;
};

} // namespace quarn
