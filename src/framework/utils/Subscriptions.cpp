/*
 * Records each listener as it is added, so that one call can remove them all.
 */
#include "framework/utils/Subscriptions.h"

namespace quarn {

void Subscriptions::add(EventDispatcher* source, std::string_view type, const Listener& listener, int priority)
{
    source->addEventListener(type, listener, false, priority);
    m_entries.push_back({source, std::string(type), listener});
}

void Subscriptions::clear()
{
    // The list is emptied before the removals, and dispatchers that have died meanwhile are
    // skipped.
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (entry.source)
            entry.source->removeEventListener(entry.type, entry.listener);
    }
}

} // namespace quarn
