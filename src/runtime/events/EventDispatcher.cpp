/*
 * Stores an object's listeners by falling priority and runs events past them. `deliver` collects
 * the chain of parents, runs their capturing listeners from the root down, then the object's own,
 * then the parents' again if the event bubbles. Each stop on the way is one call of `notify`.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace quarn {

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener, bool useCapture, int priority)
{
    // Sweeps out listeners that have become empty before looking for a duplicate.
    std::erase_if(m_subscriptions, [](const Subscription& entry) { return !entry.listener; });
    // Priority is not compared, so adding a listener again with another priority keeps the old
    // one.
    const bool known = std::ranges::any_of(m_subscriptions, [&](const Subscription& entry) {
        return entry.type == type && entry.useCapture == useCapture && entry.listener == listener;
    });
    if (known)
        return;
    // Goes before the first lower priority: among 5, 0, 0 a new 3 lands after the 5, and a new 0
    // at the end.
    const auto place =
        std::ranges::find_if(m_subscriptions, [&](const Subscription& entry) { return entry.priority < priority; });
    m_subscriptions.insert(place, {std::string(type), listener, useCapture, priority});
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture)
{
    std::erase_if(m_subscriptions, [&](const Subscription& entry) {
        return entry.type == type && entry.useCapture == useCapture && entry.listener == listener;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return std::ranges::any_of(m_subscriptions,
                               [&](const Subscription& entry) { return entry.type == type && entry.listener; });
}

bool EventDispatcher::deliver(Event& event)
{
    // The path is fixed, and kept alive, before any listener can rearrange the tree.
    const Ref<EventDispatcher> self = this;
    std::vector<Ref<EventDispatcher>> ancestors;
    // The nearest parent comes first, so capturing walks this list backwards.
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.emplace_back(ancestor);

    event.m_target = this;
    // Cleared so that an event stopped earlier can be sent again.
    event.m_stopped = event.m_stoppedImmediately = false;
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->notify(event, true);
    // Only non-capturing listeners run on the object itself; its capturing ones serve events of
    // its descendants.
    notify(event, false);
    if (event.bubbles()) {
        for (EventDispatcher* ancestor : ancestors)
            ancestor->notify(event, false);
    }
    return !event.isDefaultPrevented();
}

void EventDispatcher::notify(Event& event, bool capturing)
{
    if (event.m_stopped)
        return;
    // A copy, because a listener may change the subscriptions while this runs. One that is removed
    // meanwhile is still called in this round.
    std::vector<Listener> listeners;
    for (const Subscription& entry : m_subscriptions) {
        if (entry.useCapture == capturing && entry.type == event.type())
            listeners.push_back(entry.listener);
    }
    for (const Listener& listener : listeners) {
        event.m_currentTarget = this;
        listener(event);
        // A plain stop is only checked on entry, so this object's other listeners still run.
        if (event.m_stoppedImmediately)
            return;
    }
}

} // namespace quarn
