#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace quarn {

/// A named key-value store that survives a restart: one file in `Device::dataDir()`. A damaged file reads as empty.
class LocalStore : public Object {
public:
    /// Everybody who opens the same name shares one store.
    static Ref<LocalStore> open(std::string_view name);
    explicit LocalStore(std::string path);
    /// Writes what has not been written yet.
    ~LocalStore() override;

    /// Undefined for an absent key.
    Value get(std::string_view key) const { return m_data[key]; }
    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    /// Writes the store now; false when that fails.
    bool flush();
    /// Deletes every key, and the file.
    void clear();
    /// The bytes that it takes in its file; 0 without keys.
    std::size_t size() const;

private:
    std::string m_path;
    Value m_data = Value::record();
    bool m_isDirty = false;
};

} // namespace quarn
