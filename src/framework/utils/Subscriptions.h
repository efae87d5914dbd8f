#pragma once

#include "runtime/events/EventDispatcher.h"

namespace quarn {

/// Listeners that are added one by one and removed together. It keeps no dispatcher alive.
class Subscriptions {
public:
    void add(EventDispatcher* source, std::string_view type, const Listener& listener, int priority = 0);
    void clear();

private:
    struct Entry {
        WeakRef<EventDispatcher> source;
        std::string type;
        Listener listener;
    };

    std::vector<Entry> m_entries;
};

} // namespace quarn
