/*
 * Runs timers and frame listeners against a clock that moves only through `runAt` and `advance`,
 * so time stands still while callbacks run unless they move it themselves. Timers lie in a map
 * ordered by due time and sequence number, and a second map leads from an id to that place for
 * cancelling; both must change together. Only the two clock values are atomic; the containers have
 * no lock and belong to one thread.
 */
#include "runtime/time/Loop.h"

#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <unordered_map>
#include <vector>

namespace quarn {

namespace {

struct Scheduled {
    TimerId id;
    Millis period; // 0 for a single call
    Callback<> callback;
};

/// Timers that are due at the same time run in the order they were scheduled.
using Slot = std::pair<Millis, std::uint64_t>;

struct State {
    std::atomic<Millis> now = 0;
    std::atomic<Millis> wallOrigin =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::uint64_t sequence = 0;
    std::map<Slot, Scheduled> timers;
    std::unordered_map<TimerId, Slot> slots;
    std::vector<Callback<>> frameListeners;
    Millis nextFrame = 0;
    std::vector<IoSource*> ioSources;
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

// Gives the first frame time strictly after `time`, counted from 0 so that rounding never adds up.
// At 30 frames a second, 0 leads to 33, 33 to 66 and 66 to 100.
Millis frameAfter(Millis time)
{
    const Millis frame = ((time + 1) * Loop::FrameRate + 999) / 1000;
    return frame * 1000 / Loop::FrameRate;
}

void enqueue(Millis due, Scheduled timer)
{
    const Slot slot{due, ++state().sequence};
    state().slots[timer.id] = slot;
    state().timers.emplace(slot, std::move(timer));
}

TimerId schedule(Millis delay, Millis period, const Callback<>& callback)
{
    const TimerId id{++state().sequence};
    enqueue(Loop::now() + delay, {id, period, callback});
    return id;
}

void runFirstTimer()
{
    auto node = state().timers.extract(state().timers.begin());
    const Scheduled& timer = node.mapped();
    if (timer.period > 0 && timer.callback) {
        // Due at 100 with period 50 and run at 120, it comes next at 150. Run at 170, it has
        // missed that beat and comes at 220, without catching up.
        const Millis inStep = node.key().first + timer.period;
        // Queued again before the call, so that the callback can cancel its own timer. The
        // extracted node keeps the running callback alive meanwhile.
        enqueue(inStep > Loop::now() ? inStep : Loop::now() + timer.period, timer);
    } else {
        state().slots.erase(timer.id);
    }
    guarded(timer.callback);
}

void runFrame()
{
    // Counted from the present, so frames missed during a long turn are dropped.
    state().nextFrame = frameAfter(Loop::now());
    std::erase_if(state().frameListeners, [](const Callback<>& listener) { return !listener; });
    // Iterates over a copy, since listeners may add or remove others; a change takes effect in the
    // next frame.
    for (const Callback<>& listener : std::vector(state().frameListeners))
        guarded(listener);
}

} // namespace

Millis Loop::now()
{
    return state().now;
}

Millis Loop::wallTime()
{
    return state().wallOrigin + now();
}

void Loop::setWallTime(Millis millisecondsSince1970)
{
    // Moves only the origin; timers go by `now` and keep their due times.
    state().wallOrigin = millisecondsSince1970 - now();
}

TimerId Loop::after(double delay, const Callback<>& callback)
{
    return schedule(std::max(toInt(delay), 0), 0, callback);
}

TimerId Loop::every(double period, const Callback<>& callback)
{
    // At least 1, because a period of 0 marks a single call.
    const Millis whole = std::max(toInt(period), 1);
    return schedule(whole, whole, callback);
}

void Loop::cancel(TimerId& id)
{
    // The caller's id is cleared in any case, so cancelling twice or after the last call does
    // nothing.
    const auto found = state().slots.find(std::exchange(id, TimerId::None));
    if (found == state().slots.end())
        return;
    // The callback's captures die last: their destructors may cancel timers too.
    const auto node = state().timers.extract(found->second);
    state().slots.erase(found);
}

void Loop::addFrameListener(const Callback<>& listener)
{
    auto& listeners = state().frameListeners;
    // Frames are not counted while nobody listens, so the old time may have passed long ago and
    // would fire at once.
    if (listeners.empty())
        state().nextFrame = frameAfter(now());
    if (std::ranges::find(listeners, listener) == listeners.end())
        listeners.push_back(listener);
}

void Loop::removeFrameListener(const Callback<>& listener)
{
    std::erase(state().frameListeners, listener);
}

void Loop::addIoSource(IoSource& source)
{
    state().ioSources.push_back(&source);
}

bool Loop::isIoBusy()
{
    return std::ranges::any_of(state().ioSources, &IoSource::isBusy);
}

std::uint64_t Loop::ioJobsStarted()
{
    std::uint64_t jobs = 0;
    for (const IoSource* source : state().ioSources)
        jobs += source->jobsStarted();
    return jobs;
}

void Loop::pollIo(int maxWait)
{
    for (IoSource* source : std::vector(state().ioSources)) {
        if (source->isBusy())
            guarded([&] { source->poll(maxWait); });
    }
}

std::optional<Millis> Loop::nextDue()
{
    // Stays empty when nothing is scheduled; a time already past means due now.
    std::optional<Millis> due;
    if (!state().timers.empty())
        due = state().timers.begin()->first.first;
    if (!state().frameListeners.empty())
        due = std::min(due.value_or(state().nextFrame), state().nextFrame);
    return due;
}

void Loop::runAt(Millis time)
{
    // The clock never runs backwards, even for an earlier `time`.
    state().now = std::max(now(), time);
    // What these timers schedule waits for the next turn, so that a chain of zero delays cannot starve input.
    const Slot limit{now(), state().sequence};
    while (!state().timers.empty() && state().timers.begin()->first <= limit)
        runFirstTimer();
    if (!state().frameListeners.empty() && state().nextFrame <= now())
        runFrame();
}

void Loop::advance(Millis duration)
{
    const Millis end = now() + duration;
    // Stops at each due time in turn, so every callback sees the clock near its own moment instead
    // of at the end.
    for (auto due = nextDue(); due && *due <= end; due = nextDue())
        runAt(*due);
    state().now = std::max(now(), end);
}

} // namespace quarn
