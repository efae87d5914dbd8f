/*
 * Forwards keyed writes and removals to one store opened by its id, and flushes after them only
 * when the caller asks.
 */
#include "framework/utils/LocalSo.h"

namespace quarn {

LocalSo::LocalSo(std::string_view id)
    : m_so(LocalStore::open(id))
{}

void LocalSo::saveData(std::string_view key, Value data, bool flushImmediately)
{
    m_so->set(key, std::move(data));
    if (flushImmediately)
        save();
}

void LocalSo::removeData(std::string_view key, bool flushImmediately)
{
    m_so->remove(key);
    if (flushImmediately)
        save();
}

} // namespace quarn
