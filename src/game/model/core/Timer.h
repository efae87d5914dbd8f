#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

/// The model clock: the one beat that drives every countdown. A beat counts as a second but lasts a little longer, so
/// countdowns lag behind the server until the next reload sets them.
class Timer final : public EventDispatcher {
public:
    static constexpr int DELAY = 1050;
    static constexpr std::string_view TIMER = "timer";

    /// The first call starts the clock, which then never stops.
    static Timer* getInstance();

    /// Throws when there is a clock already.
    Timer();

    void addTimerListener(const Listener& listener) { addEventListener(TIMER, listener); }
    void removeTimerListener(const Listener& listener) { removeEventListener(TIMER, listener); }

private:
    void _onTimer() { dispatchEvent(m_event); }

    IntervalTimer m_timer;
    Event m_event{TIMER};
};

} // namespace quarn
