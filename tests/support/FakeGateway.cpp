/*
 * Replaces the transport of `NetConnection`, so that each request arrives in `receive`. There it
 * is decoded into an `Exchange`, recorded, and handed to the newest script that fits its method.
 * The public setters only wrap their answer in such a script. What is not answered stays in
 * `m_unanswered` until `answerLate` picks it up.
 */
#include "support/FakeGateway.h"

#include "runtime/core/Strings.h"
#include "runtime/net/NetConnection.h"
#include "runtime/time/Loop.h"

namespace quarn::test {

namespace {

HttpResponse responseOf(amf::Message message)
{
    return {.status = 200, .body = amf::encodePacket({.messages = {std::move(message)}})};
}

} // namespace

/// One call under way. The connection holds it, so an abandoned call dies and is never answered.
class FakeGateway::Exchange : public Object {
public:
    // The members are initialized in the order of their declaration, so `call` is decoded from the
    // request before `m_request` takes it over.
    Exchange(HttpRequest::Options request, Callback<const HttpResponse&> onDone)
        : call(amf::decodePacket(request.body).messages.at(0))
        , respondNow(std::move(onDone))
        , m_request(std::move(request))
    {}

    HttpResponse resultOf(Value result) const { return responseOf(amf::Message::resultOf(call, std::move(result))); }

    // The response is captured by copy, because the script's own is gone when the loop gets to it.
    void respond(const HttpResponse& response)
    {
        Loop::after(0, {this, [this, response] { respondNow(response); }});
    }

    void passOn(const Callback<const HttpResponse&>& onDone) { m_transfer = HttpRequest::start(m_request, onDone); }

    const amf::Message call;
    const Callback<const HttpResponse&> respondNow;

private:
    HttpRequest::Options m_request;
    Ref<HttpRequest> m_transfer;
};

FakeGateway::FakeGateway(Unscripted unscripted)
    : m_unscripted(unscripted)
{
    // The transport holds a plain pointer to this object, so the destructor has to take it out
    // again.
    NetConnection::setTransport(std::bind_front(&FakeGateway::receive, this));
}

FakeGateway::~FakeGateway()
{
    NetConnection::setTransport(nullptr);
}

void FakeGateway::answer(std::string_view method, Value result)
{
    answerWith(method, [result](const Value::Items&) { return result; });
}

void FakeGateway::answerWith(std::string_view method, std::function<Value(const Value::Items&)> compute)
{
    setScript(method, [compute](Exchange& exchange) {
        exchange.respond(exchange.resultOf(compute(exchange.call.body.items())));
    });
}

void FakeGateway::fault(std::string_view method, Value fault)
{
    setScript(method, [fault](Exchange& exchange) {
        exchange.respond(responseOf(amf::Message::faultOf(exchange.call, fault)));
    });
}

void FakeGateway::raw(std::string_view method, std::string bytes)
{
    setScript(method, [bytes](Exchange& exchange) { exchange.respond({.status = 200, .body = bytes}); });
}

void FakeGateway::disconnect(std::string_view method, std::string error)
{
    setScript(method, [error](Exchange& exchange) { exchange.respond({.error = error}); });
}

void FakeGateway::silence(std::string_view method)
{
    // The reference is weak: the connection alone decides how long the exchange lives.
    setScript(method, [this](Exchange& exchange) { m_unanswered.emplace_back(&exchange); });
}

void FakeGateway::alter(std::string_view method, std::function<Value(Value)> change)
{
    setScript(method, [change](Exchange& exchange) {
        // A failed transfer has no body to decode, so it goes to the caller unchanged.
        const auto onDone = [&exchange, change](const HttpResponse& response) {
            if (!response.error.empty())
                return exchange.respondNow(response);
            exchange.respondNow(exchange.resultOf(change(amf::decodePacket(response.body).messages.at(0).body)));
        };
        exchange.passOn({&exchange, onDone});
    });
}

void FakeGateway::forget(std::string_view method)
{
    std::erase_if(m_scripts, [&](const auto& script) { return script.first == method; });
}

bool FakeGateway::answerLate(Value result)
{
    // A weak reference whose exchange has died equals null.
    std::erase(m_unanswered, nullptr);
    if (m_unanswered.empty())
        return false;
    // Holds the exchange while its handler runs, as the connection may let go of it there. It
    // leaves the list first, because the handler may make new calls that are added to the same
    // list.
    const Ref<Exchange> exchange = m_unanswered.front().get();
    m_unanswered.erase(m_unanswered.begin());
    exchange->respondNow(exchange->resultOf(std::move(result)));
    return true;
}

std::vector<FakeGateway::Call> FakeGateway::takeCalls()
{
    return std::exchange(m_calls, {});
}

std::vector<std::string> FakeGateway::takeMethods()
{
    std::vector<std::string> methods;
    // "nebrath.buildService.getList" becomes "getList".
    for (const Call& call : takeCalls())
        methods.push_back(split(call.method, ".").back());
    return methods;
}

void FakeGateway::setScript(std::string_view method, Script script)
{
    // Keeps one script per name and puts the new one last, where `receive` gives it precedence
    // over the older ones.
    forget(method);
    m_scripts.emplace_back(method, std::move(script));
}

Ref<Object> FakeGateway::receive(HttpRequest::Options request, Callback<const HttpResponse&> onDone)
{
    // The request is copied, not moved, since its URL is still read below.
    const Ref<Exchange> exchange = make<Exchange>(request, std::move(onDone));
    m_calls.push_back({exchange->call.target, exchange->call.body.items(), request.url});

    // The newest script that fits; a copy, because it may replace itself.
    Script script;
    // The dots on both sides make whole words match: ".nebrath.DoLogin" ends with ".DoLogin" but
    // not with ".Login". The search goes on after a match, so the last one wins.
    for (const auto& [name, candidate] : m_scripts) {
        if (concat('.', exchange->call.target).ends_with('.' + name))
            script = candidate;
    }
    if (script)
        script(*exchange);
    else if (m_unscripted == Unscripted::PassThrough)
        exchange->passOn(exchange->respondNow);
    else
        m_unanswered.emplace_back(exchange);
    return exchange;
}

} // namespace quarn::test
