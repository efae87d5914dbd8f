/*
 * Serves HTTP from a second thread on a free port, while the test's own thread turns the loop that
 * carries the client's transfers.
 */
#pragma once

#include "runtime/time/Loop.h"

#include <httplib.h>

#include <thread>

namespace quarn::test {

/// Runs a server on loopback while it lives.
class Serving {
public:
    // The order of the members matters: the port is bound before the thread starts to listen.
    explicit Serving(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1"))
        , m_server(server.set_keep_alive_max_count(1))
        , m_thread([&server] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Serving()
    {
        m_server.stop();
        m_thread.join();
    }

    const int port;

private:
    httplib::Server& m_server;
    std::thread m_thread;
};

inline void finishTransfers()
{
    while (Loop::isIoBusy())
        Loop::pollIo(100);
}

} // namespace quarn::test
