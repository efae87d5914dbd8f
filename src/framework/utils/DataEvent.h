#pragma once

#include "framework/utils/Any.h"
#include "runtime/events/Event.h"

namespace quarn {

/// An event that carries a value. Cells send it bubbling to tell their screen what they changed.
class DataEvent : public Event {
public:
    explicit DataEvent(std::string_view type, Any data = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , m_data(std::move(data))
    {}

    const Any& getData() const { return m_data; }
    std::string toString() const override { return Event::toString() + " - data:" + m_data.toString(); }

private:
    Any m_data;
};

} // namespace quarn
