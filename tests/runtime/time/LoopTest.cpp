/*
 * Checks timers, frames, IntervalTimer and Tween on a virtual clock that moves only when a test
 * calls advance or runAt. advance stops at each due time on its way, while runAt jumps straight to
 * a time as a late host would. Callbacks capture locals by reference, so nothing may stay
 * scheduled when a test ends.
 */
#include "runtime/time/Loop.h"

#include "runtime/core/Error.h"
#include "runtime/time/IntervalTimer.h"
#include "runtime/time/Tween.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(Loop, TimersRunAtTheirVeryTimeAndSurviveOneThatThrows)
{
    std::vector<Millis> times;
    TimerId repeating = Loop::every(2, [&] { times.push_back(Loop::now()); });
    Loop::after(3, [] { throw Error("expected by the test"); });
    // Comes after the tick at 6 and before the one at 8, so three ticks remain.
    Loop::after(7, [&] { Loop::cancel(repeating); });
    Loop::advance(20);
    EXPECT_THAT(times, ElementsAre(2, 4, 6));
    EXPECT_EQ(takeFaultCount(), 1);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST(Loop, ASecondHasThirtyFramesAndALateHostGetsNoBurst)
{
    int frames = 0;
    int ticks = 0;
    const Callback<> countFrame = [&] { ++frames; };
    Loop::addFrameListener(countFrame);
    Loop::advance(1000);
    EXPECT_EQ(frames, 30);

    TimerId ticker = Loop::every(10, [&] { ++ticks; });
    Loop::runAt(60'000);
    Loop::runAt(60'001);
    // The jump from 1000 to 60'000 spans 1770 frames and 5900 ticks, yet each listener runs once,
    // and a millisecond later nothing is owed.
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(ticks, 1);
    Loop::cancel(ticker);
    Loop::removeFrameListener(countFrame);
}

TEST(IntervalTimer, StopsAtItsCountAndCanRestartFromItsLastTick)
{
    std::vector<Millis> times;
    IntervalTimer* self = nullptr;
    IntervalTimer timer(
        100,
        [&] {
            times.push_back(Loop::now());
            // Restarting inside the second tick begins a new count of two from 200, which gives
            // 300 and 400. The size is 2 only once, so the timer then stops.
            if (times.size() == 2)
                self->restart();
        },
        2);
    self = &timer;
    timer.start();
    Loop::advance(1000);
    EXPECT_THAT(times, ElementsAre(100, 200, 300, 400));
    EXPECT_FALSE(timer.isRunning());
}

TEST(Tween, HoldsItselfToItsEndUnlessCancelled)
{
    double value = 0;
    int completions = 0;
    const Tween::Options options{.to = 10,
                                 .duration = 1000,
                                 .ease = Ease::Linear,
                                 .onUpdate = [&](double now) { value = now; },
                                 .onComplete = [&] { ++completions; }};
    const WeakRef<Tween> first = Tween::start(options);
    Loop::advance(500);
    EXPECT_DOUBLE_EQ(value, 5);
    Loop::advance(600);
    // At 1100 of 1000 milliseconds the value is held at 10 instead of running on to 11.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(first.get(), nullptr);

    Tween::start(options)->cancel();
    Loop::advance(2000);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace quarn
