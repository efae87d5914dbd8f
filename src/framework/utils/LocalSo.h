#pragma once

#include "runtime/device/LocalStore.h"

namespace quarn {

/// One named store on the device. A write that fails is not reported.
class LocalSo {
public:
    explicit LocalSo(std::string_view id);

    void saveData(std::string_view key, Value data, bool flushImmediately = false);
    /// Undefined for an absent key.
    Value getData(std::string_view key) const { return m_so->get(key); }
    void removeData(std::string_view key, bool flushImmediately = false);

    /// In bytes.
    int getSize() const { return static_cast<int>(m_so->size()); }
    void save() { m_so->flush(); }
    /// Deletes every key, on the device too.
    void clear() { m_so->clear(); }

private:
    Ref<LocalStore> m_so;
};

} // namespace quarn
