/*
 * Runs one interval timer in two phases: start arms it with the initial delay, and the first tick
 * switches it to the repeat delay or stops it.
 */
#include "framework/easyui/utils/Ticker.h"

namespace quarn::easyui {

Ticker::Ticker(double initialDelay, double delay, bool repeat)
    : m_initialDelay(initialDelay)
    , m_delay(delay)
    , m_repeat(repeat)
    , m_timer(initialDelay, {this, &Ticker::_onTimer})
{}

void Ticker::start()
{
    if (isRunning())
        return;
    m_initial = true;
    m_timer.setDelay(m_initialDelay);
    m_timer.start();
}

void Ticker::stop()
{
    m_initial = false;
    m_timer.stop();
}

void Ticker::restart()
{
    stop();
    start();
}

void Ticker::_onTimer()
{
    // Sent before the phase changes, so isInitial still holds for listeners of the first event. If
    // one of them calls stop, the flag is already cleared below and the timer is left alone.
    dispatchEvent(Event(TICKER));
    if (!std::exchange(m_initial, false))
        return;
    if (m_repeat)
        m_timer.setDelay(m_delay);
    else
        stop();
}

} // namespace quarn::easyui
