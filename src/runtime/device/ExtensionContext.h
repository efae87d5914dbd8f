#pragma once

#include "runtime/core/Value.h"
#include "runtime/device/StatusEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace quarn {

class ExtensionContext;

/// The far side of the bridge: the native code behind an extension id, or whatever stands in for it.
class Extension : public Object {
public:
    /// Runs a function. It answers, now or later, through `context.postStatus`.
    virtual void call(ExtensionContext& context, std::string_view function, const Value::Items& args) = 0;
};

/// The bridge to a native extension. Functions are called by name and answer only with a `StatusEvent`.
class ExtensionContext : public EventDispatcher {
public:
    /// Replaces what was registered under the id, also for the contexts that are already open.
    static void registerExtension(std::string_view id, Ref<Extension> extension);

    static Ref<ExtensionContext> open(std::string_view id);
    explicit ExtensionContext(std::string_view id);

    /// Does nothing when no extension is registered under the id.
    void call(std::string_view function, const Value::Items& args = {});

    /// For the extension: sends a `StatusEvent` once the current event is over.
    void postStatus(std::string code, std::string level = {});

private:
    std::string m_id;
};

} // namespace quarn
