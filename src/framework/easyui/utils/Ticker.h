#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn::easyui {

/// The beat of a press-and-hold control: one event after an initial delay, then one after every repeat delay.
class Ticker : public EventDispatcher {
public:
    static constexpr std::string_view TICKER = "Ticker.ticker";

    explicit Ticker(double initialDelay = 0, double delay = 0, bool repeat = true);

    /// True from the start until the first event has been handled.
    bool isInitial() const { return m_initial; }
    bool isRunning() const { return m_timer.isRunning(); }

    /// A new delay counts from the next wait of its kind that begins.
    void setInitialDelay(double initialDelay) { m_initialDelay = initialDelay; }
    double getInitialDelay() const { return m_initialDelay; }
    void setDelay(double delay) { m_delay = delay; }
    double getDelay() const { return m_delay; }
    void setRepeat(bool repeat) { m_repeat = repeat; }
    bool isRepeat() const { return m_repeat; }

    void start();
    void stop();
    void restart();

    void addTickerEvent(const Listener& listener, int priority = 0)
    {
        addEventListener(TICKER, listener, false, priority);
    }
    void removeTickerEvent(const Listener& listener) { removeEventListener(TICKER, listener); }

private:
    void _onTimer();

    double m_initialDelay;
    double m_delay;
    bool m_repeat;
    bool m_initial = false;
    IntervalTimer m_timer;
};

} // namespace quarn::easyui
