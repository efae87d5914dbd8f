#pragma once

#include "runtime/device/ExtensionContext.h"
#include "runtime/device/StatusEvent.h"

namespace quarn {

/// A native status as an event: its type is the status code, its data the level text.
class NativeEvent : public Event {
public:
    explicit NativeEvent(const StatusEvent& status)
        : Event(status.code())
        , m_data(status.level())
    {}

    const std::string& data() const { return m_data; }

private:
    std::string m_data;
};

/// Base of the wrappers of native extensions. It opens the extension and sends each of its statuses on as a `Status`.
template<std::derived_from<NativeEvent> Status>
class NativeSDK : public EventDispatcher {
protected:
    explicit NativeSDK(std::string_view extensionID)
        : m_context(ExtensionContext::open(extensionID))
    {
        m_context->addEventListener(StatusEvent::STATUS, {this, &NativeSDK::_onStatus});
    }

    void call(std::string_view function, const Value::Items& args = {}) { m_context->call(function, args); }

private:
    void _onStatus(StatusEvent& status) { dispatchEvent(Status(status)); }

    Ref<ExtensionContext> m_context;
};

} // namespace quarn
