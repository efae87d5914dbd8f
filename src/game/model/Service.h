#pragma once

#include "framework/amf/AMFService.h"

namespace quarn {

/// One remote call on the shared queue. The object need not outlive `doLoad`:
///
///     Service({this, &X::_onResult}, {this, &X::_onFault}).doLoad("nebrath.loginService.duihuan", name, code);
///
/// `failureText` (framework/amf/FailureText.h) words a failure for the player.
class Service {
public:
    explicit Service(AMFService::Responder onResult = {}, AMFService::Responder onFault = {})
        : m_onResult(std::move(onResult))
        , m_onFault(std::move(onFault))
    {}

    void doLoad(std::string_view method, Value::Items args) const
    {
        AMFService::getInstance().load(method, m_onResult, m_onFault, std::move(args));
    }

    template<std::convertible_to<Value>... Args>
    void doLoad(std::string_view method, const Args&... args) const
    {
        doLoad(method, Value::Items{Value(args)...});
    }

private:
    AMFService::Responder m_onResult;
    AMFService::Responder m_onFault;
};

} // namespace quarn
