/*
 * Runs a countdown on the beats of the model clock and reports its start, ticks, stop and
 * completion to listeners.
 */
#include "game/model/core/Ticker.h"

namespace quarn {

void Ticker::start()
{
    if (isRunning())
        return;
    m_completed = false;
    if (m_needTime <= 0)
        return;
    m_remainTime = m_needTime;
    m_beat.start(this, {this, &Ticker::_onBeat});
    fireStart();
}

void Ticker::stop()
{
    if (!isRunning())
        return;
    // Keeps this object alive until `fireStop` returns, since ending the beat may release the last
    // reference.
    const Ref<Ticker> self = this;
    m_beat.stop();
    fireStop();
}

void Ticker::_onBeat()
{
    m_remainTime -= CHANGESECONDS;
    // With 2500 to go, two beats leave 1500 and 500, and the third completes at 0 instead of -500.
    if (m_remainTime > 0) {
        fireTicker();
        return;
    }
    m_remainTime = 0;
    m_completed = true;
    m_beat.stop();
    fireCompleted();
}

} // namespace quarn
