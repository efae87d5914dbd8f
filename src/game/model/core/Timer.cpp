/*
 * Creates the single model clock on first request.
 */
#include "game/model/core/Timer.h"

#include "runtime/core/Error.h"

namespace quarn {

namespace {

Ref<Timer>& instance()
{
    static Immortal<Ref<Timer>> timer;
    return *timer;
}

} // namespace

Timer* Timer::getInstance()
{
    // The result of `make` can be dropped because the constructor stores the new object in
    // `instance()` itself.
    if (!instance())
        make<Timer>();
    return instance();
}

Timer::Timer()
    : m_timer(DELAY, {this, &Timer::_onTimer})
{
    if (instance())
        throw Error("这是一个杯具，您已经实例化过了");
    instance() = this;
    m_timer.start();
}

} // namespace quarn
