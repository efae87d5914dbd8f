#pragma once

#include "runtime/core/Callback.h"

#include <string>

namespace quarn {

/// The text of a duration, and two small conveniences.
class CommUtils {
public:
    /// "01:02:05" for a time in seconds; "--:--:--" when it is negative or not finite.
    static std::string formatTime(double time);

    /// Calls once, within 20 ms of the current event, in the order queued.
    static void executeAtNextFrame(const Callback<>& fun);

    /// Opens the address in the system's browser, which chooses the window.
    static void openURL(const std::string& url);
};

} // namespace quarn
