/*
 * Answers a remote call against the one world in memory. The method is looked up, then under the
 * lock the world is brought up to the present, the caller is identified by token and authorised,
 * and the handler runs. A query returns straight away; a command is saved first, and undone if the
 * handler or the save throws. A refusal is answered with its own text, other errors with a general
 * message.
 */
#include "sandbox/Server.h"

#include "sandbox/rules/Genesis.h"
#include "sandbox/rules/Timeline.h"
#include "sandbox/services/Services.h"

#include <chrono>
#include <random>

namespace quarn::sandbox {

namespace {

Time realTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string newToken()
{
    std::random_device random;
    return concat(random(), '-', random(), '-', random(), '-', random());
}

amf::Message faultOf(const amf::Message& call, std::string_view code, std::string_view description)
{
    return amf::Message::faultOf(call,
                                 Value::record({{"level", "error"}, {"code", code}, {"description", description}}));
}

} // namespace

Server::Server(Options options)
    : m_options(std::move(options))
    , m_file(m_options.dataDir)
{
    // `now` calls the clock, so the default has to be in place before a world is created.
    if (!m_options.clock)
        m_options.clock = realTime;
    if (std::optional<World> saved = m_file.load())
        m_world = std::move(*saved);
    else
        m_world = createWorld(now(), m_options.seed ? m_options.seed : std::random_device()());
}

amf::Message Server::answer(const amf::Message& call, std::string& token)
{
    const Method* method = findMethod(call.target);
    if (!method)
        return faultOf(call, "Server.UnknownMethod", "服务器不支持这项操作！");

    const std::lock_guard lock(m_mutex);
    try {
        return amf::Message::resultOf(call, run(*method, call.body, token));
    } catch (const Refusal& refusal) {
        if (method->refusal == Method::AsFault)
            return faultOf(call, "Server.Refused", refusal.what());
        return amf::Message::resultOf(call, refusal.what());
    } catch (const std::exception& error) {
        reportFault(concat("sandbox: ", call.target, ": ", error.what()));
        return faultOf(call, "Server.Error", "服务器出错了，请稍后重试！");
    }
}

Value Server::run(const Method& method, const Value& args, std::string& token)
{
    // Comes before the copy below, so a command that is undone does not undo the passing of time.
    advance(m_world, now());

    const auto login = m_logins.find(token);
    Call call(m_world, args, login == m_logins.end() ? 0 : login->second, m_options, m_address);
    call.authorise(method.caller);
    if (method.kind == Method::Query)
        return method.handler(call);

    World before = m_world;
    Value result;
    try {
        result = method.handler(call);
        require(m_file.save(m_world), "存档写入失败，本次操作没有生效！");
    } catch (...) {
        m_world = std::move(before);
        throw;
    }
    // The new token is issued only once the login is saved; the old one stops working.
    if (call.hasLoggedIn()) {
        m_logins.erase(token);
        token = newToken();
        m_logins[token] = call.account();
    }
    return result;
}

// If the saved world stands at 5000 and the clock says 3000, the lead becomes 2000 and the result
// is 5000; at clock 3100 it is 5100. The lead can grow but not shrink.
Time Server::now()
{
    const Time time = m_options.clock();
    m_clockLead = std::max(m_clockLead, m_world.now - time);
    return time + m_clockLead;
}

} // namespace quarn::sandbox
