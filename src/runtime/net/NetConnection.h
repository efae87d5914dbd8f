#pragma once

#include "runtime/core/Value.h"
#include "runtime/net/HttpRequest.h"

#include <functional>
#include <map>

namespace quarn {

/// A remoting connection: calls a named method of a gateway with positional arguments. No answer ever comes
/// synchronously, and none after `close()` or the connection's death.
class NetConnection : public Object {
public:
    /// Exactly one of the three is called.
    struct Responder {
        Callback<const Value&> onResult;
        /// The server's fault record.
        Callback<const Value&> onFault;
        /// The call or its answer was lost or unreadable; the text is a sentence for the player.
        Callback<const std::string&> onError;
    };

    using Observer = Callback<const std::string&, const Value::Items&>;

    /// Carries a request and calls back later, unless the object that it returns has died by then.
    using Transport = std::function<Ref<Object>(HttpRequest::Options, Callback<const HttpResponse&>)>;

    /// Is told the method and the arguments of every call that any connection sends.
    static void setObserver(Observer observer);
    /// Lets a test stand in for the gateway; null goes back to HTTP.
    static void setTransport(Transport transport);

    void connect(std::string gateway);
    bool isConnected() const { return m_isConnected; }
    /// Abandons the calls under way.
    void close();

    void call(const std::string& method, const Value::Items& args, const Responder& responder);

private:
    std::string m_gateway;
    bool m_isConnected = false;
    int m_lastCallId = 0;
    std::map<int, Ref<Object>> m_requests;
};

} // namespace quarn
