#pragma once

#include "runtime/events/Event.h"

namespace quarn {

/// A range, or a page panel's page, has changed.
class StateEvent : public Event {
public:
    static constexpr std::string_view CHANGED = "StateEvent.changed";

    StateEvent(std::string_view type, bool programmatic, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , m_programmatic(programmatic)
    {}

    /// False when the player made the change.
    bool isProgrammatic() const { return m_programmatic; }

private:
    bool m_programmatic;
};

/// Gives a dispatcher the operations of a sender of `StateEvent::CHANGED`.
template<class Dispatcher>
class StateSource : public Dispatcher {
public:
    using Dispatcher::Dispatcher;

    void addStateChangedListener(const Listener& listener, bool useCapture = false, int priority = 0)
    {
        this->addEventListener(StateEvent::CHANGED, listener, useCapture, priority);
    }
    void removeStateChangedListener(const Listener& listener, bool useCapture = false)
    {
        this->removeEventListener(StateEvent::CHANGED, listener, useCapture);
    }

protected:
    virtual void fireStateChanged(bool programmatic)
    {
        this->dispatchEvent(StateEvent(StateEvent::CHANGED, programmatic));
    }
};

} // namespace quarn
