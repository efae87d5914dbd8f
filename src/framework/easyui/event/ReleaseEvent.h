#pragma once

#include "runtime/events/PointerEvent.h"

namespace quarn {

/// A press that began on a tracked object has ended, on it or elsewhere. See `ExtraMouseEvent`.
class ReleaseEvent : public Event {
public:
    static constexpr std::string_view RELEASE = "ReleaseEvent.release";
    static constexpr std::string_view RELEASE_OUTSIDE = "ReleaseEvent.releaseOutside";

    ReleaseEvent(std::string_view type, const PointerEvent& releatedEvent, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , m_releatedEvent(releatedEvent)
    {}

    /// The pointer event that ended the press.
    const PointerEvent& getReleatedEvent() const { return m_releatedEvent; }

private:
    PointerEvent m_releatedEvent;
};

} // namespace quarn
