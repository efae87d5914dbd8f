#pragma once

#include "runtime/core/Value.h"

namespace quarn {

/// One game server of the login host's list.
struct ServerEntry {
    int id = 0;
    std::string name;
    /// The base address of its gateway.
    std::string url;
    bool isRecommend = false;
    /// It is the server that was chosen last on this device.
    bool isSelected = false;
    /// The entry as it came, so that members which the client does not know are stored with it.
    Value source;

    static ServerEntry fromValue(const Value& entry);
    Value toValue() const;

    bool operator==(const ServerEntry&) const = default;
};

} // namespace quarn
