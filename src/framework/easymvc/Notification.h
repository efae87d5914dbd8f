#pragma once

#include "framework/utils/Any.h"
#include "runtime/core/Callback.h"

namespace quarn {

/// A message on the bus: the name that it is delivered by, a body of any type, and a sub-kind that only its receivers
/// read.
class Notification {
public:
    Notification() = default;
    explicit Notification(std::string_view name, Any body = {}, std::string_view type = {});

    const std::string& getName() const { return m_name; }
    const Any& getBody() const { return m_body; }
    const std::string& getType() const { return m_type; }

    /// `T*` for an object, `const T*` for a plain value; null when the body is something else.
    template<class T>
    auto* body() const
    {
        return m_body.as<T>();
    }

    /// What to show the player for a failure's body: a text, an `Error`, an answer or a fault. Never empty.
    std::string bodyText() const;

    std::string toString() const;

private:
    std::string m_name;
    Any m_body;
    std::string m_type;
};

using NotificationHandler = Callback<const Notification&>;

} // namespace quarn
