/*
 * Puts named add, remove and fire methods over the string-keyed events of EventDispatcher, so that
 * a subclass can announce its progress without handling event names. Listeners register through
 * the public methods; the subclass decides when to call the protected fire methods, each of which
 * dispatches a fresh Event built from its type alone. No order is enforced here: a completed event
 * can go out without a start before it.
 */
#pragma once

#include "runtime/events/EventDispatcher.h"

namespace quarn {

/// The four events that a countdown, a transaction and a queue of them announce. None carries data.
class CountdownDispatcher : public EventDispatcher {
public:
    static constexpr std::string_view ON_START = "onStart";
    static constexpr std::string_view ON_TICKER = "onTicker";
    static constexpr std::string_view ON_COMPLETED = "onCompleted";
    static constexpr std::string_view ON_STOP = "onStop";

    void addStartListener(const Listener& listener, int priority = 0)
    {
        // False is the useCapture argument, so the listener is not registered for the capture
        // phase.
        addEventListener(ON_START, listener, false, priority);
    }
    void removeStartListener(const Listener& listener) { removeEventListener(ON_START, listener); }
    void addTickerListener(const Listener& listener, int priority = 0)
    {
        addEventListener(ON_TICKER, listener, false, priority);
    }
    void removeTickerListener(const Listener& listener) { removeEventListener(ON_TICKER, listener); }
    void addCompletedListener(const Listener& listener, int priority = 0)
    {
        addEventListener(ON_COMPLETED, listener, false, priority);
    }
    void removeCompletedListener(const Listener& listener) { removeEventListener(ON_COMPLETED, listener); }
    void addStopListener(const Listener& listener, int priority = 0)
    {
        addEventListener(ON_STOP, listener, false, priority);
    }
    void removeStopListener(const Listener& listener) { removeEventListener(ON_STOP, listener); }

protected:
    // An override that does not call this version keeps the event from the listeners.
    virtual void fireStart() { dispatchEvent(Event(ON_START)); }
    virtual void fireTicker() { dispatchEvent(Event(ON_TICKER)); }
    virtual void fireCompleted() { dispatchEvent(Event(ON_COMPLETED)); }
    virtual void fireStop() { dispatchEvent(Event(ON_STOP)); }
};

} // namespace quarn
