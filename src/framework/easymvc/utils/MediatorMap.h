#pragma once

#include "framework/easymvc/Mediator.h"

namespace quarn {

/// Screens by the name of the notification that opens them. A screen is built at its first lookup and then kept.
class MediatorMap {
public:
    static MediatorMap& getInstance();

    /// The first entry for a key wins.
    void addMediator(std::string_view key, MediatorClass screenClass);
    void addMediator(std::string_view key, Ref<Mediator> mediator);
    void removeMediator(std::string_view key);

    std::vector<std::string> getKeys() const;
    /// Null for a key without an entry.
    Mediator* getMediator(std::string_view key);

private:
    struct Entry {
        MediatorClass screenClass = nullptr;
        Ref<Mediator> mediator;
    };

    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace quarn
