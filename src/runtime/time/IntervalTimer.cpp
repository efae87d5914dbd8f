/*
 * Adds a tick count and a repeat limit to a repeating timer of the loop; the stored id doubles as
 * the running flag.
 */
#include "runtime/time/IntervalTimer.h"

namespace quarn {

IntervalTimer::IntervalTimer(double delay, Callback<> onTick, int repeatCount)
    : m_delay(delay)
    , m_onTick(std::move(onTick))
    , m_repeatCount(repeatCount)
{}

void IntervalTimer::start()
{
    if (!isRunning())
        m_id = Loop::every(m_delay, [this] { tick(); }); // the destructor cancels it
}

void IntervalTimer::reset()
{
    stop();
    m_currentCount = 0;
}

void IntervalTimer::restart()
{
    reset();
    start();
}

void IntervalTimer::setDelay(double delay)
{
    m_delay = delay;
    if (isRunning()) {
        stop();
        start();
    }
}

void IntervalTimer::tick()
{
    ++m_currentCount;
    // Stopping first lets the callback start the timer again. Without a reset the count stays at
    // the limit, so such a start brings just one more tick.
    if (m_repeatCount > 0 && m_currentCount >= m_repeatCount)
        stop();
    m_onTick();
}

} // namespace quarn
