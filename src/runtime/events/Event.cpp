/*
 * Sets an event's type and flags and formats them as text; the dispatcher fills in its targets.
 */
#include "runtime/events/Event.h"

#include "runtime/core/Strings.h"

namespace quarn {

Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : m_type(type)
    , m_bubbles(bubbles)
    , m_cancelable(cancelable)
{}

std::string Event::toString() const
{
    return concat("[Event type=\"", m_type, "\" bubbles=", m_bubbles, " cancelable=", m_cancelable, "]");
}

} // namespace quarn
