#include "framework/utils/GCManager.h"

#include "runtime/core/Error.h"
#include "runtime/core/MemoryUsage.h"
#include "runtime/core/Strings.h"
#include "runtime/time/IntervalTimer.h"

#include <unordered_map>

namespace quarn {

namespace {

void onWatchTick();

struct State {
    std::unordered_map<const Object*, WeakHandle> dictionary;
    std::size_t sweepAt = 0;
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

void sweep()
{
    std::erase_if(state().dictionary, [](const auto& entry) { return !entry.second.get(); });
    state().sweepAt = 2 * state().dictionary.size() + 64;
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
    if (state().delayTimes > 0 && state().timer.currentCount() > state().delayTimes) {
        std::exchange(state().listener, {})();
        GCManager::doGC();
    }
}

} // namespace

void GCManager::addMonitor(const Object* object)
{
    if (!support || !object)
        return;
    if (state().dictionary.size() >= state().sweepAt)
        sweep();
    state().dictionary[object] = WeakHandle(object);
}

std::size_t GCManager::getMonitoredCount()
{
    sweep();
    return state().dictionary.size();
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
    sweep();
    MemoryUsage::trim();
    trace("垃圾回收已运行：" + memoryInUse());
}

void GCManager::GC(double initDelay, int repeatCount)
{
    Loop::cancel(state().firstWait);
    state().gcTimer.reset();
    state().gcTimer.setRepeatCount(repeatCount);
    state().firstWait = Loop::after(initDelay, [] { state().gcTimer.start(); });
}

} // namespace quarn
