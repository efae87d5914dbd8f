#pragma once

#include "runtime/events/Event.h"

#include <vector>

namespace quarn {

/// An object that others listen to. An event runs down from the root to it (capture), then its own listeners, and back
/// up when it bubbles. Listeners run by falling priority, then in the order they were added; each holds its object
/// weakly.
class EventDispatcher : public Object {
public:
    /// Adding a listener that is already there changes nothing.
    void addEventListener(std::string_view type, const Listener& listener, bool useCapture = false, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;

    /// Returns false when the event was dropped or a listener prevented its default.
    virtual bool dispatchEvent(Event& event) { return deliver(event); }
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    /// The dispatch itself. The runtime sends its own events this way, so that no override can silence them.
    bool deliver(Event& event);

protected:
    /// The next object toward the root, for capturing and bubbling.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Subscription {
        std::string type;
        Listener listener;
        bool useCapture;
        int priority;
    };

    void notify(Event& event, bool capturing);

    std::vector<Subscription> m_subscriptions;
};

} // namespace quarn
