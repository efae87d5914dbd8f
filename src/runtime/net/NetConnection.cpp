/*
 * Sends each call as an AMF packet in a request of its own and routes the answer to one of the
 * responder's three callbacks. A call under way is held by its entry in m_requests, and dropping
 * the entry abandons it. The observer and the transport are shared by all connections.
 */
#include "runtime/net/NetConnection.h"

#include "runtime/core/Strings.h"
#include "runtime/net/Amf.h"

namespace quarn {

namespace {

constexpr const char* UnreadableAnswer = "服务器返回的数据无法识别，请稍后重试！";

struct Hooks {
    NetConnection::Observer observer;
    NetConnection::Transport transport;
};

Hooks& hooks()
{
    static Immortal<Hooks> instance;
    return *instance;
}

std::vector<amf::Message> readMessages(std::string_view bytes)
{
    try {
        return amf::decodePacket(bytes).messages;
    } catch (const amf::DecodeError& error) {
        trace(concat("unreadable answer: ", error.what()));
        // With an empty list, deliver finds no match and reports the answer as unreadable, like
        // one that lacks a message for this call.
        return {};
    }
}

void deliver(const amf::Message& call, const HttpResponse& response, const NetConnection::Responder& responder)
{
    if (!response.error.empty())
        return responder.onError(response.error);
    for (const amf::Message& message : readMessages(response.body)) {
        if (message.isResultOf(call))
            return responder.onResult(message.body);
        if (message.isFaultOf(call))
            return responder.onFault(message.body);
    }
    responder.onError(UnreadableAnswer);
}

} // namespace

void NetConnection::setObserver(Observer observer)
{
    hooks().observer = std::move(observer);
}

void NetConnection::setTransport(Transport transport)
{
    hooks().transport = std::move(transport);
}

void NetConnection::connect(std::string gateway)
{
    close();
    m_gateway = std::move(gateway);
    m_isConnected = true;
}

void NetConnection::close()
{
    m_isConnected = false;
    m_gateway.clear();
    // Numbers start again at 1, which is free because the entries of the old calls go too.
    m_lastCallId = 0;
    m_requests.clear();
}

void NetConnection::call(const std::string& method, const Value::Items& args, const Responder& responder)
{
    hooks().observer(method, args);

    const int id = ++m_lastCallId;
    const amf::Message message{method, concat('/', id), Value::list(args)};
    const HttpRequest::Options options{.url = m_gateway,
                                       .body = amf::encodePacket({.messages = {message}}),
                                       .contentType = std::string(amf::ContentType),
                                       .useCookies = true};
    const auto finish = [this, id, message, responder](const HttpResponse& response) {
        // Comes first, so the responder finds this call gone and may close the connection. It can
        // destroy the request, but Pool::poll runs a copy of the callback.
        m_requests.erase(id);
        deliver(message, response, responder);
    };
    // A transport must not call back before it returns: finish would erase nothing, and the
    // finished request would then stay in the map.
    if (hooks().transport)
        m_requests[id] = hooks().transport(options, {this, finish});
    else
        m_requests[id] = HttpRequest::start(options, {this, finish});
}

} // namespace quarn
