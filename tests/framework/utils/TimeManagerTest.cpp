/*
 * Checks the timers, the per-frame callbacks and the watcher for released objects against a
 * simulated clock. The log notes each call with its time, so order and moment are compared
 * together. Loop::nextDue() being empty proves that nothing keeps the loop awake once the work is
 * done.
 */
#include "framework/utils/TimeManager.h"

#include "framework/utils/GCManager.h"
#include "runtime/core/Error.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;

class TimeManagerTest : public testing::Test {
protected:
    /// Notes the time of each call until the test ends, whichever ticker still holds it then.
    Callback<> note(const std::string& name)
    {
        // Ties the call to m_alive, since the lambda uses the fixture and a ticker may outlive it.
        return {m_alive, [this, name] { log.push_back(name + "@" + std::to_string(Loop::now())); }};
    }

    TimeManager& time = TimeManager::getInstance();
    std::vector<std::string> log;

private:
    // Declared last and so destroyed first: the callbacks are dead before the log goes.
    Ref<Object> m_alive = make<EventDispatcher>();
};

TEST_F(TimeManagerTest, TickersOfOnePeriodShareItsPhaseButATimeoutWaitsInFull)
{
    time.addTicker(true, 1000, 2, note("a"), note("end"));
    Loop::advance(300);
    // Added at 300 but first called at 1000, in step with the ticker before it. The timeout counts
    // its own 1000 and comes at 1300.
    const int b = time.addTicker(true, 1000, 1, note("b"));
    time.addTimeout(1000, note("timeout"));
    Loop::advance(5000);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
    // No other ticker runs now, so a new phase starts at 5300 and the call comes at 6300.
    time.startTicker(b);
    Loop::advance(5000);
    EXPECT_THAT(log, ElementsAre("a@1000", "b@1000", "timeout@1300", "a@2000", "end@2000", "b@6300"));
    EXPECT_THROW(make<TimeManager>(), Error);
}

TEST_F(TimeManagerTest, ListenersMayRearrangeTheirPass)
{
    // Tickers are numbered from 0 in the order of adding. Stopping one still calls its end
    // callback; removing one does not, so "removed itself" stays out of the log.
    time.addTicker(
        true, 10, 5, [&] { time.stopTicker(0); }, note("stopped"));
    // The error is counted as a fault and must not keep the later tickers from their turn.
    time.addTicker(true, 10, 1, [] { throw Error("expected by the test"); });
    const auto replace = [&] {
        time.removeTicker(2);
        time.removeTicker(3);
        // Added during the pass at 10, so it first runs at 20.
        time.addTicker(true, 10, 1, note("added"));
    };
    time.addTicker(true, 10, 1, replace, note("removed itself"));
    time.addTicker(true, 10, 1, note("removed"));
    Loop::advance(100);
    EXPECT_THAT(log, ElementsAre("stopped@10", "added@20"));
    EXPECT_EQ(takeFaultCount(), 1);
}

TEST_F(TimeManagerTest, FramesAreAskedForOnlyWhileATickerRuns)
{
    auto owner = make<EventDispatcher>();
    time.addEnterFrameTicker({owner, [&] {
                                  time.stopEnterFrameTicker(1);
                                  // Releases the callback's own owner while the callback runs; the
                                  // rest of it must still work, and it must not be called again.
                                  owner = nullptr;
                                  time.addEnterFrameTicker(note("added"));
                              }});
    time.addEnterFrameTicker(note("stopped"));
    // Clears the timed tickers but leaves the frame tickers, as the entry at 66, the second frame,
    // shows.
    time.removeAll();
    Loop::advance(70);
    EXPECT_THAT(log, ElementsAre("added@66"));
    time.stopEnterFrameTicker(2);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST(GCManager, WatchesWeaklyAndCallsItsListenerOnce)
{
    const auto kept = make<EventDispatcher>();
    GCManager::addMonitor(kept);
    // The temporary dies at the end of this line, so just the kept object is counted.
    GCManager::addMonitor(make<EventDispatcher>());
    EXPECT_EQ(GCManager::getMonitoredCount(), 1U);

    std::vector<Millis> calls;
    GCManager::startMonitor(3, [&] { calls.push_back(Loop::now()); });
    Loop::advance(6000);
    EXPECT_THAT(calls, ElementsAre(4000));
    GCManager::stopMonitor();

    GCManager::GC(500, 3);
    Loop::advance(3499);
    // Called at 6000, the run has its last step 3500 later.
    EXPECT_EQ(Loop::nextDue(), 9500);
    Loop::advance(1);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

} // namespace
} // namespace quarn
