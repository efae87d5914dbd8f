#pragma once

#include "game/model/core/BeatSubscription.h"
#include "game/model/core/CountdownDispatcher.h"
#include "runtime/core/Numbers.h"

namespace quarn {

/// A countdown in milliseconds that takes one second off on every beat of the model clock. It holds itself while it
/// runs.
class Ticker : public CountdownDispatcher {
public:
    static constexpr int CHANGESECONDS = 1000;

    /// Counts from the next `start()`.
    void setNeedTime(double needTime) { m_needTime = zeroIfNaN(needTime); }
    /// The time left while it runs, 0 once it has completed, otherwise the need time.
    double getRemainTime() const { return isRunning() || m_completed ? m_remainTime : m_needTime; }
    bool isRunning() const { return m_beat.isActive(); }

    /// Does nothing while it runs, or when the need time is not above 0.
    void start();
    void stop();

private:
    void _onBeat();

    BeatSubscription m_beat;
    double m_needTime = 0;
    double m_remainTime = 0;
    bool m_completed = false;
};

} // namespace quarn
