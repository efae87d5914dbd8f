#pragma once

#include "runtime/core/Object.h"

#include <unordered_map>

namespace quarn {

/// Values kept for objects that the map does not keep alive. Entries of dead objects are swept as it grows.
template<class T>
class WeakMap {
public:
    T* find(const Object* key)
    {
        const auto found = m_entries.find(key);
        return found != m_entries.end() && found->second.key.get() ? &found->second.value : nullptr;
    }

    void set(const Object* key, T value)
    {
        if (m_entries.size() >= m_sweepAt)
            sweep();
        m_entries.insert_or_assign(key, Entry{WeakHandle(key), std::move(value)});
    }

    void remove(const Object* key) { m_entries.erase(key); }

    template<class Predicate>
    void removeIf(Predicate matches)
    {
        std::erase_if(m_entries, [&](const auto& entry) { return matches(entry.second.value); });
    }

    /// Drops the entries of dead objects and returns how many are left.
    std::size_t sweep()
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.key.get(); });
        m_sweepAt = 2 * m_entries.size() + 16;
        return m_entries.size();
    }

private:
    struct Entry {
        WeakHandle key;
        T value;
    };

    std::unordered_map<const Object*, Entry> m_entries;
    std::size_t m_sweepAt = 0;
};

} // namespace quarn
