/*
 * Carries a selection change from a widget to its listeners. `SelectionSource` wraps the
 * dispatcher type it is given: listeners register through its public methods, and the derived
 * widget reports the old and new index through the protected one, which builds the event and
 * dispatches it.
 */
#pragma once

#include "runtime/events/Event.h"

namespace quarn {

/// A widget's selection was set. Indices are -1 for none.
class SelectionEvent : public Event {
public:
    static constexpr std::string_view CHANGED = "SelectionEvent.changed";

    SelectionEvent(std::string_view type, int lastIndex, int currentIndex, bool programmatic, bool bubbles = false,
                   bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , m_lastIndex(lastIndex)
        , m_currentIndex(currentIndex)
        , m_programmatic(programmatic)
    {}

    int getLastIndex() const { return m_lastIndex; }
    int getCurrentIndex() const { return m_currentIndex; }
    /// False when the player made the change.
    bool isProgrammatic() const { return m_programmatic; }

private:
    int m_lastIndex;
    int m_currentIndex;
    bool m_programmatic;
};

/// Gives a dispatcher the operations of a sender of `SelectionEvent::CHANGED`.
template<class Dispatcher>
class SelectionSource : public Dispatcher {
public:
    void addSelectionChangedListener(const Listener& listener, bool useCapture = false, int priority = 0)
    {
        // The base class depends on the template parameter, so without `this->` the compiler would
        // not look there for the inherited name.
        this->addEventListener(SelectionEvent::CHANGED, listener, useCapture, priority);
    }
    void removeSelectionChangedListener(const Listener& listener, bool useCapture = false)
    {
        this->removeEventListener(SelectionEvent::CHANGED, listener, useCapture);
    }

protected:
    // The indices are not compared, so a call with 2 and 2 still sends an event; a caller that
    // wants to report real changes alone must check first.
    void fireSelectionChanged(int lastIndex, int currentIndex, bool programmatic)
    {
        this->dispatchEvent(SelectionEvent(SelectionEvent::CHANGED, lastIndex, currentIndex, programmatic));
    }
};

} // namespace quarn
