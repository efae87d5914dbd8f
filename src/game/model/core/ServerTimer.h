#pragma once

#include "game/model/core/BeatSubscription.h"
#include "runtime/events/EventDispatcher.h"

#include <chrono>
#include <optional>

namespace quarn {

/// The server's wall clock as last reported, advanced by a second on every beat of the model clock. It belongs to no
/// time zone, so the device's daylight saving never shifts it. Until it is set it shows the device's time and stands.
class ServerTimer final : public EventDispatcher {
public:
    using Time = std::chrono::local_seconds;

    static ServerTimer* getInstance();

    /// Reads "year-month-day hours:minutes:seconds"; none for a text that is no such time.
    static std::optional<Time> formatTimeString(std::string_view timeString);

    /// A text that does not parse leaves the clock as it was.
    void setTime(std::string_view timeString);
    Time getCurrentTime() const { return m_date; }
    std::string getStandardTimeString() const;
    std::string getStandardHMSString() const;

    /// Whether the current hour, written as the number yyyymmddhh, is at least `st` and below `et`. -1 stands for the
    /// bound of the default window.
    bool isInRange(double st = -1, double et = -1) const;

    /// Announced after every advance.
    void addChangeListener(const Listener& listener, int priority = 0)
    {
        addEventListener(Event::CHANGE, listener, false, priority);
    }
    void removeChangeListener(const Listener& listener) { removeEventListener(Event::CHANGE, listener); }

private:
    template<class U, class... Args>
    friend Ref<U> make(Args&&...);

    ServerTimer();
    void _onBeat();

    BeatSubscription m_beat;
    Time m_date;
};

} // namespace quarn
