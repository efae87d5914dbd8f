/*
 * Carries a name, a body and a type, and turns the body into text for the player or for a log. An
 * answer and an `Error` are recognised by the body's type; otherwise the body counts as a string,
 * with an empty one as the fallback.
 */
#include "framework/easymvc/Notification.h"

#include "framework/amf/FailureText.h"
#include "runtime/core/Error.h"

namespace quarn {

Notification::Notification(std::string_view name, Any body, std::string_view type)
    : m_name(name)
    , m_body(std::move(body))
    , m_type(type)
{}

std::string Notification::bodyText() const
{
    if (const Value* answer = body<Value>())
        return failureText(*answer);
    if (const Error* error = body<Error>())
        return failureText(error->what());
    return failureText(m_body.valueOr(std::string()));
}

std::string Notification::toString() const
{
    const Value* answer = body<Value>();
    return concat("Notification: name:", m_name, " body:", answer ? answer->text(answer->toJson()) : m_body.toString(),
                  " type:", m_type);
}

} // namespace quarn
