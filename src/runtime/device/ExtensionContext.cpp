/*
 * Connects contexts to extensions through a process-wide map from id to `Extension`; calls go out
 * through `call`, and answers come back as events through `postStatus`.
 */
#include "runtime/device/ExtensionContext.h"

#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "runtime/time/Loop.h"

#include <map>

namespace quarn {

namespace {

Ref<Extension>& registered(std::string_view id)
{
    static Immortal<std::map<std::string, Ref<Extension>>> extensions;
    // An unknown id gets a null entry, which `call` treats as not registered.
    return (*extensions)[std::string(id)];
}

} // namespace

void ExtensionContext::registerExtension(std::string_view id, Ref<Extension> extension)
{
    registered(id) = std::move(extension);
}

Ref<ExtensionContext> ExtensionContext::open(std::string_view id)
{
    return make<ExtensionContext>(id);
}

ExtensionContext::ExtensionContext(std::string_view id)
    : m_id(id)
{}

void ExtensionContext::call(std::string_view function, const Value::Items& args)
{
    // Looked up anew for each call, and held by a reference of its own, so the extension survives
    // replacing its own registration while it runs.
    if (const Ref<Extension> extension = registered(m_id))
        extension->call(*this, function, args);
    else
        trace(concat("no extension ", m_id, " for ", function));
}

void ExtensionContext::postStatus(std::string code, std::string level)
{
    const StatusEvent event(std::move(code), std::move(level));
    Loop::after(0, {this, [this, event] { dispatchEvent(StatusEvent(event)); }});
}

} // namespace quarn
