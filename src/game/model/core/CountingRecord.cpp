/*
 * Takes one off a countdown at each beat and announces the step, or the end, through the record's
 * dispatcher.
 */
#include "game/model/core/CountingRecord.h"

#include "runtime/core/Numbers.h"

namespace quarn {

void CountingRecord::setCountdown(Countdown& countdown, double seconds)
{
    countdown.seconds = zeroIfNaN(seconds);
    if (countdown.seconds > 0)
        countdown.beat.start(this, {this, [this, &countdown] { tick(countdown); }});
    else
        countdown.beat.stop();
}

void CountingRecord::tick(Countdown& countdown)
{
    countdown.seconds -= 1;
    const bool ended = countdown.seconds <= 0;
    // Stops the beat before the end event goes out, so a listener that sets a new time is not
    // overruled. From 0.5 the first tick gives -0.5, which is stored as 0.
    if (ended)
        setCountdown(countdown, 0);
    m_events->dispatchEvent(Event(ended ? countdown.endEvent : countdown.tickEvent));
}

} // namespace quarn
