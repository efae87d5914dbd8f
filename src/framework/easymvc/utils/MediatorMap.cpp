/*
 * Keeps one entry for each key, holding a finished screen, a function that builds one, or both
 * once a lookup has built it. Registering a class therefore costs no construction until
 * `getMediator` asks for the screen.
 */
#include "framework/easymvc/utils/MediatorMap.h"

namespace quarn {

MediatorMap& MediatorMap::getInstance()
{
    static Immortal<MediatorMap> instance;
    return *instance;
}

void MediatorMap::addMediator(std::string_view key, MediatorClass screenClass)
{
    // `emplace` leaves an existing entry untouched, so a key must be removed before it can get
    // another screen.
    m_entries.emplace(key, Entry{.screenClass = screenClass});
}

void MediatorMap::addMediator(std::string_view key, Ref<Mediator> mediator)
{
    m_entries.emplace(key, Entry{.mediator = std::move(mediator)});
}

void MediatorMap::removeMediator(std::string_view key)
{
    m_entries.erase(std::string(key));
}

std::vector<std::string> MediatorMap::getKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_entries)
        keys.push_back(key);
    return keys;
}

Mediator* MediatorMap::getMediator(std::string_view key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.mediator && entry.screenClass)
        entry.mediator = entry.screenClass();
    // After `removeMediator` and a new registration by class, the next lookup builds a fresh
    // screen.
    return entry.mediator;
}

} // namespace quarn
