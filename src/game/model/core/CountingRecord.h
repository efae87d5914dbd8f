#pragma once

#include "game/model/core/BasicObject.h"
#include "game/model/core/BeatSubscription.h"
#include "runtime/events/EventDispatcher.h"

namespace quarn {

/// A record with countdowns in whole seconds, whose events others may listen to: a planet or a player.
class CountingRecord : public BasicObject {
public:
    using BasicObject::BasicObject;

    void addEventListener(std::string_view type, const Listener& listener, bool useCapture = false, int priority = 0)
    {
        m_events->addEventListener(type, listener, useCapture, priority);
    }
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false)
    {
        m_events->removeEventListener(type, listener, useCapture);
    }
    bool hasEventListener(std::string_view type) const { return m_events->hasEventListener(type); }
    bool willTrigger(std::string_view type) const { return hasEventListener(type); }
    /// Only the record's own countdowns announce events.
    bool dispatchEvent(const Event&) { return false; }

protected:
    struct Countdown {
        std::string_view tickEvent;
        std::string_view endEvent;
        double seconds = 0;
        BeatSubscription beat = {};
    };

    /// A time above 0 runs the countdown, which keeps the record alive; any other stops it without an event.
    void setCountdown(Countdown& countdown, double seconds);

private:
    void tick(Countdown& countdown);

    Ref<EventDispatcher> m_events = make<EventDispatcher>();
};

} // namespace quarn
