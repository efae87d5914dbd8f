/*
 * Tests the model's clocks from the bottom up: the common timer, single countdowns, the countdowns
 * of a planet and the server's time. One timer beats every 1050 ms, and each beat takes a nominal
 * 1000 ms off a running countdown or adds a second to the server's time. The tests turn the loop
 * with beat() and read the event types from an EventLog, whose take() also empties it, so each
 * check covers what happened since the one before.
 */
#include "game/model/core/Beats.h"
#include "game/model/core/ServerTimer.h"
#include "game/model/core/Star.h"
#include "game/model/core/Ticker.h"
#include "runtime/core/Error.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace quarn {
namespace {

using test::beat;
using test::EventLog;
using testing::ElementsAre;
using testing::IsEmpty;

Ref<Ticker> tickerOf(double needTime)
{
    auto ticker = make<Ticker>();
    ticker->setNeedTime(needTime);
    return ticker;
}

TEST(Timer, BeatsEvery1050MsAndThereIsOnlyOne)
{
    const auto log = make<EventLog>();
    Timer::getInstance()->addTimerListener(log->listener());
    // Adding the same listener twice must not double its events; the single "timer" below shows
    // it. One removal is then enough.
    Timer::getInstance()->addTimerListener(log->listener());
    EXPECT_THROW(make<Timer>(), Error);
    Loop::advance(1049);
    EXPECT_THAT(log->take(), IsEmpty());
    Loop::advance(1);
    EXPECT_THAT(log->take(), ElementsAre("timer"));
    Timer::getInstance()->removeTimerListener(log->listener());
    beat();
    EXPECT_THAT(log->take(), IsEmpty());
}

TEST(Ticker, CountsDownStopsAndStartsAfresh)
{
    const auto ticker = tickerOf(2500);
    const auto log = EventLog::of(ticker);
    // Stopping a countdown that isn't running is silent, and so is starting one that already runs:
    // the log holds one onStart. Stopping it in mid-run puts the remaining time back from 1500 to
    // the full 2500.
    ticker->stop();
    ticker->start();
    beat();
    ticker->start();
    EXPECT_EQ(ticker->getRemainTime(), 1500);
    ticker->stop();
    EXPECT_EQ(ticker->getRemainTime(), 2500);
    EXPECT_THAT(log->take(), ElementsAre("onStart", "onTicker", "onStop"));

    ticker->start();
    // 2500 goes to 1500 and 500, and the third beat completes it at 0 instead of going below. The
    // last two beats find it stopped.
    beat(5);
    EXPECT_THAT(log->take(), ElementsAre("onStart", "onTicker", "onTicker", "onCompleted"));
    EXPECT_FALSE(ticker->isRunning());
    EXPECT_EQ(ticker->getRemainTime(), 0);
}

TEST(Ticker, NeverRunsWithoutTime)
{
    for (const double needTime : {0.0, -5.0, NaN}) {
        const auto ticker = tickerOf(needTime);
        const auto log = EventLog::of(ticker);
        ticker->start();
        beat();
        EXPECT_THAT(log->take(), IsEmpty());
        // NaN is read as 0, while a negative time is kept as it was set.
        EXPECT_EQ(ticker->getRemainTime(), needTime < 0 ? needTime : 0);
    }
}

TEST(Ticker, OneStoppedEarlierInABeatDoesNotTickInIt)
{
    const auto first = tickerOf(1000), stopped = tickerOf(1000), restarted = tickerOf(1000);
    const auto star = make<Star>();
    // Runs in the middle of a beat, before the others have had their turn. A countdown stopped
    // here must not tick in this beat, and one started again waits for the next, so it still has
    // 1000 afterwards. Setting the population time to 0 cancels it without a completed event.
    first->addCompletedListener([&] {
        stopped->stop();
        restarted->stop();
        restarted->start();
        star->setPopulationTime(0);
    });
    for (Ticker* ticker : {first, stopped, restarted})
        ticker->start();
    star->setPopulationTime(1);
    // The log is attached after the start, so it holds no onStart.
    const auto log = EventLog::of(stopped);
    star->addEventListener(Star::ON_POPULATIONCOMPLETED, log->listener());

    beat();
    EXPECT_THAT(log->take(), ElementsAre("onStop"));
    EXPECT_EQ(restarted->getRemainTime(), 1000);
    beat();
    EXPECT_EQ(restarted->getRemainTime(), 0);
}

TEST(Countdowns, KeepTheirOwnerAliveJustWhileTheyRun)
{
    WeakRef<Ticker> ticker;
    WeakRef<Star> star;
    {
        const auto heldTicker = tickerOf(2000);
        const auto heldStar = make<Star>();
        heldTicker->start();
        heldStar->setProtectedTime(1);
        heldStar->setCoverWeakTime(2);
        // Weak references don't keep the objects alive. Once the block ends, only the running
        // countdowns can.
        ticker = heldTicker;
        star = heldStar;
    }
    beat();
    // The star's 1-second countdown is over by now, but its 2-second one still holds it. The
    // second beat ends that one and frees both objects.
    EXPECT_TRUE(ticker && star);
    beat();
    EXPECT_FALSE(ticker || star);
}

TEST(Countdowns, APlanetCountsWholeSecondsAndANewValueReplacesTheOld)
{
    const auto star = make<Star>();
    const auto log = make<EventLog>();
    star->addEventListener(Star::ON_PROTECTEDTICKER, log->listener());
    star->addEventListener(Star::ON_PROTECTEDCOMPLETED, log->listener());
    // A ticker event sent in by hand is refused and doesn't reach the log: the two tickers
    // expected below come from the beats.
    EXPECT_FALSE(star->dispatchEvent(Event(Star::ON_PROTECTEDTICKER)));

    star->setProtectedTime(10);
    // Replaces the 10 at once. From 2.5 the beats leave 1.5 and 0.5, and the third one completes.
    star->setProtectedTime(2.5);
    beat();
    EXPECT_EQ(star->getProtectedTime(), 1.5);
    beat(4);
    EXPECT_THAT(log->take(), ElementsAre("onProtectedTicker", "onProtectedTicker", "onProtectedCompleted"));
    EXPECT_EQ(star->getProtectedTime(), 0);

    for (const double seconds : {0.0, -3.0, NaN}) {
        star->setProtectedTime(5);
        // A value without time left cancels the countdown of 5 and raises no event, not even a
        // completed one.
        star->setProtectedTime(seconds);
        beat();
        EXPECT_THAT(log->take(), IsEmpty());
        EXPECT_EQ(star->getProtectedTime(), seconds < 0 ? seconds : 0);
    }
}

class ServerClock : public testing::Test {
protected:
    ServerClock()
    {
        // Fixes the time zone, so the result doesn't depend on the machine. The wall time is
        // 22:13:20 in UTC and shows as 23:13:20, one hour ahead.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        Loop::setWallTime(1'700'000'000'000);
        clock = ServerTimer::getInstance();
    }

    ServerTimer* clock;
};

TEST_F(ServerClock, ShowsTheDevicesTimeAndStandsUntilItIsSet)
{
    const auto log = make<EventLog>();
    clock->addChangeListener(log->listener());
    beat(2);
    // Two beats have passed and the time has not moved, because the clock starts counting with the
    // first setTime.
    EXPECT_EQ(clock->getStandardTimeString(), "2023-11-14 23:13:20");

    clock->setTime("2024-01-01 00:00:00");
    clock->setTime("2024-03-06 00:05:08");
    beat();
    EXPECT_EQ(clock->getStandardHMSString(), "00:05:09");
    // Two settings and one beat give a single change event.
    EXPECT_THAT(log->take(), ElementsAre("change"));
}

TEST_F(ServerClock, CarriesThroughTheCalendarButKnowsNoDaylightSaving)
{
    // The two last-Sunday cases are the nights when this zone changes its clocks. The server's
    // time still goes from 01:59:59 to 02:00:00, an hour that local time skips that night. Parts
    // without leading zeros are read, and written back with them.
    const std::pair<std::string_view, std::string_view> cases[] = {{"2024-02-29 23:59:59", "2024-03-01 00:00:00"},
                                                                   {"2023-12-31 23:59:59", "2024-01-01 00:00:00"},
                                                                   {"2024-03-31 01:59:59", "2024-03-31 02:00:00"},
                                                                   {"2024-10-27 02:59:59", "2024-10-27 03:00:00"},
                                                                   {"2024-3-6 8:5:7", "2024-03-06 08:05:08"}};
    for (const auto& [set, next] : cases) {
        clock->setTime(set);
        beat();
        EXPECT_EQ(clock->getStandardTimeString(), next);
    }
}

TEST_F(ServerClock, GoesOnAsItWasAfterATextThatIsNoTime)
{
    clock->setTime("2024-05-05 10:00:00");
    // Covers missing parts, letters, zeros, an hour of 24, a year far out of range and 29 February
    // in a year without one. None of them may stop or shift the running time.
    for (const auto text : {"", "2024-05-05", "2024-05 10:00:00", "2024-05-05 10::00", "2024-x-05 10:00:00",
                            "0000-00-00 00:00:00", "2023-02-29 10:00:00", "2024-05-05 24:00:00", "1e99-01-01 00:00:00"})
        clock->setTime(text);
    beat();
    EXPECT_EQ(clock->getStandardTimeString(), "2024-05-05 10:00:01");
}

TEST_F(ServerClock, TestsAWindowOfHours)
{
    // The start of the window belongs to it and the end doesn't: 14:00 is inside on the 17th and
    // outside on the 19th.
    const std::pair<std::string_view, bool> cases[] = {{"2011-12-17 13:59:00", false},
                                                       {"2011-12-17 14:00:00", true},
                                                       {"2011-12-19 13:59:00", true},
                                                       {"2011-12-19 14:00:00", false}};
    for (const auto& [time, inside] : cases) {
        clock->setTime(time);
        EXPECT_EQ(clock->isInRange(), inside) << time;
    }
    // The clock still stands at the last case, outside the default window, so the result comes
    // from the bounds passed here.
    EXPECT_TRUE(clock->isInRange(-1, 2030010100));
}

} // namespace
} // namespace quarn
