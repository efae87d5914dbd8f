/*
 * Keeps a record in memory and mirrors it to one AMF file. Opening loads the file, changes just
 * mark the store dirty, and the file is written by `flush` or, at the latest, by the destructor.
 * `open` finds a store that is still alive by its path.
 */
#include "runtime/device/LocalStore.h"

#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "runtime/device/Device.h"
#include "runtime/net/Amf.h"

#include <cstdio>
#include <map>

namespace quarn {

namespace {

constexpr amf::Version Format = amf::Version::Amf3;

/// No name leads out of the folder, and no two names share a file.
std::string fileName(std::string_view name)
{
    // The percent sign goes first, or the one in "%2F" would be escaped again: "a/b" becomes
    // "a%2Fb.store", while "a%2Fb" becomes "a%252Fb.store".
    return replaceAll(replaceAll(sanitizeUtf8(name), "%", "%25"), "/", "%2F") + ".store";
}

} // namespace

Ref<LocalStore> LocalStore::open(std::string_view name)
{
    // Weak, so that the map keeps no store alive and the last holder's release still writes it.
    static Immortal<std::map<std::string, WeakRef<LocalStore>>> opened;
    const std::string path = concat(Device::dataDir(), '/', fileName(name));
    Ref<LocalStore> store = (*opened)[path].get();
    if (!store) {
        store = make<LocalStore>(path);
        (*opened)[path] = store;
    }
    return store;
}

LocalStore::LocalStore(std::string path)
    : m_path(std::move(path))
{
    const std::optional<std::string> bytes = files::read(m_path);
    if (!bytes)
        return;
    try {
        // `m_data` is assigned after a complete decode, so a damaged file leaves the empty record
        // in place.
        if (Value stored = amf::decode(*bytes, Format); stored.isRecord())
            m_data = std::move(stored);
    } catch (const amf::DecodeError& error) {
        trace(concat(m_path, " is damaged: ", error.what()));
    }
}

LocalStore::~LocalStore()
{
    if (m_isDirty)
        guarded([this] { flush(); });
}

void LocalStore::set(std::string_view key, Value value)
{
    m_data.set(key, std::move(value));
    m_isDirty = true;
}

void LocalStore::remove(std::string_view key)
{
    m_data.remove(key);
    m_isDirty = true;
}

bool LocalStore::flush()
{
    // A failed write leaves the store dirty, so the destructor tries again.
    m_isDirty = !files::writeAtomically(m_path, amf::encode(m_data, Format));
    if (m_isDirty)
        trace("cannot write " + m_path);
    return !m_isDirty;
}

void LocalStore::clear()
{
    m_data = Value::record();
    // Nothing is left to write; a dirty store would bring the file back when it dies.
    m_isDirty = false;
    std::remove(m_path.c_str());
}

std::size_t LocalStore::size() const
{
    return m_data.members().empty() ? 0 : amf::encode(m_data, Format).size();
}

} // namespace quarn
