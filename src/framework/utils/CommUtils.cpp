/*
 * Formats durations, batches callbacks behind one short timer and passes addresses to the device.
 */
#include "framework/utils/CommUtils.h"

#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "runtime/device/Device.h"
#include "runtime/time/Loop.h"

#include <cmath>

namespace quarn {

namespace {

std::string twoDigits(double number)
{
    return concat(number < 10 ? "0" : "", std::floor(number));
}

} // namespace

std::string CommUtils::formatTime(double time)
{
    if (time < 0 || !std::isfinite(time))
        return "--:--:--";
    // Each part is floored, not rounded: 3725.9 seconds gives 1, 2 and 5, so "01:02:05".
    return concat(twoDigits(time / 3600), ":", twoDigits(std::fmod(time, 3600) / 60), ":",
                  twoDigits(std::fmod(time, 60)));
}

void CommUtils::executeAtNextFrame(const Callback<>& fun)
{
    static Immortal<std::vector<Callback<>>> funs;
    if (funs->empty()) {
        Loop::after(20, [] {
            // The queue is emptied before the calls, so a callback queued by one of them finds it
            // empty and starts a new timer.
            for (const Callback<>& waiting : std::exchange(*funs, {}))
                guarded(waiting);
        });
    }
    funs->push_back(fun);
}

void CommUtils::openURL(const std::string& url)
{
    Device::openUrl(url);
}

} // namespace quarn
