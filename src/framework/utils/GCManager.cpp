/*
 * Watches objects through weak keys, traces memory at intervals and runs forced collections. Two
 * timers share one state: the watch timer traces and, past its limit, collects, while the other
 * runs a limited series of collections after an initial wait.
 */
#include "framework/utils/GCManager.h"

#include "framework/utils/WeakMap.h"
#include "runtime/core/Error.h"
#include "runtime/core/MemoryUsage.h"
#include "runtime/core/Strings.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

namespace {

void onWatchTick();

struct State {
    // Only the keys matter; the value is always true.
    WeakMap<bool> dictionary;
    IntervalTimer timer{1000, &onWatchTick};
    int delayTimes = -1;
    Callback<> listener;
    TimerId firstWait = TimerId::None;
    IntervalTimer gcTimer{1000, &GCManager::doGC};
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

std::string memoryInUse()
{
    return toFixed(MemoryUsage::measure().inUse, 3);
}

void onWatchTick()
{
    const std::string rule(37, '=');
    trace(concat(rule, " GCWatching Begin ", rule));
    trace(concat("运行 ", Loop::now() / 60'000, " 分钟，当前使用的系统内存: ", memoryInUse(), " m"));
    trace(concat(rule, " GCWatching  End  ", rule));
    // With delayTimes 3, the first three ticks only trace and the fourth is the first to collect.
    if (state().delayTimes > 0 && state().timer.currentCount() > state().delayTimes) {
        // The listener is taken out of the state before it is called, so later ticks do not call
        // it again.
        std::exchange(state().listener, {})();
        GCManager::doGC();
    }
}

} // namespace

void GCManager::addMonitor(const Object* object)
{
    if (support && object)
        state().dictionary.set(object, true);
}

std::size_t GCManager::getMonitoredCount()
{
    return state().dictionary.sweep();
}

void GCManager::startMonitor(int delayTimes, const Callback<>& listener, double delay)
{
    if (!support)
        return;
    state().delayTimes = delayTimes;
    state().listener = listener;
    state().timer.setDelay(delay);
    state().timer.start();
}

void GCManager::stopMonitor()
{
    if (support)
        state().timer.stop();
}

void GCManager::doGC()
{
    state().dictionary.sweep();
    MemoryUsage::trim();
    trace("垃圾回收已运行：" + memoryInUse());
}

void GCManager::GC(double initDelay, int repeatCount)
{
    // An earlier series may still be waiting or already running, so both its wait and its timer
    // are ended before the new one is set up.
    Loop::cancel(state().firstWait);
    state().gcTimer.reset();
    state().gcTimer.setRepeatCount(repeatCount);
    state().firstWait = Loop::after(initDelay, [] { state().gcTimer.start(); });
}

} // namespace quarn
