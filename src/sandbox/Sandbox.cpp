/*
 * Puts the game server behind HTTP on the loopback address. A POST to any path is decoded into a
 * packet of calls, which the `Server` answers one after another, and the answers go back in one
 * packet. The session token travels in a cookie between requests. Constructing binds the port,
 * starts the listening thread and returns once it runs; destroying stops the listener and joins
 * the thread before the members go.
 */
#include "sandbox/Sandbox.h"

#include "runtime/core/Strings.h"
#include "sandbox/Server.h"

#include <httplib.h>

#include <thread>

namespace quarn::sandbox {

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::string_view CookiePrefix = "quarn_session=";
constexpr std::size_t MaxRequestBytes = 1 << 20;
constexpr std::size_t Workers = 4;

// Finds the session among the request's cookies: "a=1; quarn_session=5-6" splits at the semicolon,
// the blank is trimmed, and "5-6" is left. Without such a cookie the token is empty, which matches
// no login because issued tokens contain hyphens.
std::string tokenOf(const httplib::Request& request)
{
    for (const std::string& piece : split(request.get_header_value("Cookie"), ";")) {
        if (const std::string_view cookie = trimWhitespace(piece); cookie.starts_with(CookiePrefix))
            return std::string(cookie.substr(CookiePrefix.size()));
    }
    return {};
}

} // namespace

/// Carries remoting packets between HTTP and the `Server`.
class Sandbox::Gateway {
public:
    explicit Gateway(const Options& options)
        : m_server(options)
        , m_address(bind(options.port))
    {
        m_server.setAddress(m_address);
        m_http.Post(".*", [this](const auto& request, auto& response) { serve(request, response); });
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        // A stop that came before the listening would be lost.
        while (!m_http.is_running())
            std::this_thread::yield();
    }

    ~Gateway()
    {
        m_http.stop();
        m_thread.join();
    }

    const std::string& address() const { return m_address; }

private:
    std::string bind(int port)
    {
        m_http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Workers).release(); };
        // An idle connection would hold a worker, and delay the end.
        m_http.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
        m_http.set_tcp_nodelay(true).set_payload_max_length(MaxRequestBytes);
        // The library's default would let two servers share one port.
        m_http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        // Both ways of failing end as -1. For port 0 the system's choice comes back, and the
        // address must carry it since the caller cannot know it.
        const int bound = port == 0 ? m_http.bind_to_any_port(Host) : m_http.bind_to_port(Host, port) ? port : -1;
        if (bound < 0)
            throw Error(concat("The sandbox cannot listen on ", Host, ":", port, "; is the port in use?"));
        return concat("http://", Host, ":", bound);
    }

    void serve(const httplib::Request& request, httplib::Response& response)
    {
        if (request.get_header_value("Content-Type") != amf::ContentType) {
            response.status = 415;
            return;
        }
        try {
            const amf::Packet calls = amf::decodePacket(request.body);
            const std::string oldToken = tokenOf(request);
            // One token runs through all calls of the packet, so a login in the first already
            // counts for the second. The cookie is sent only if the token changed.
            std::string token = oldToken;
            amf::Packet answers{.version = calls.version};
            for (const amf::Message& call : calls.messages)
                answers.messages.push_back(m_server.answer(call, token));
            if (token != oldToken)
                response.set_header("Set-Cookie", concat(CookiePrefix, token, "; Path=/; HttpOnly; SameSite=Strict"));
            response.set_content(amf::encodePacket(answers), std::string(amf::ContentType));
        } catch (const amf::DecodeError&) {
            response.status = 400;
        }
    }

    Server m_server;
    httplib::Server m_http;
    // Filled by `bind`, which uses `m_http`, so it must stay declared after it.
    std::string m_address;
    std::thread m_thread;
};

Sandbox::Sandbox(const Options& options)
    : m_gateway(std::make_unique<Gateway>(options))
{}

// Defined here because `std::unique_ptr` needs the complete `Gateway` to delete it.
Sandbox::~Sandbox() = default;

std::string Sandbox::address() const
{
    return m_gateway->address();
}

} // namespace quarn::sandbox
