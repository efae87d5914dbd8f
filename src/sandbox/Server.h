#pragma once

#include "runtime/net/Amf.h"
#include "sandbox/Options.h"
#include "sandbox/services/Call.h"
#include "sandbox/world/WorldFile.h"

#include <mutex>

namespace quarn::sandbox {

/// Answers remote calls from one world, one call at a time. A command happens whole or not at all, and is saved before
/// it is answered.
class Server {
public:
    explicit Server(Options options);

    /// What the server list gives out.
    void setAddress(std::string address) { m_address = std::move(address); }

    /// `token` names the caller's login; a call that logs in replaces it.
    amf::Message answer(const amf::Message& call, std::string& token);

private:
    Value run(const Method& method, const Value& args, std::string& token);
    Time now();

    Options m_options;
    std::string m_address;
    WorldFile m_file;
    World m_world;
    /// What is added to a clock that is behind the saved world, so that time neither stands nor runs backward.
    Time m_clockLead = 0;
    /// Accounts by token. They are never saved.
    std::map<std::string, int> m_logins;
    std::mutex m_mutex;
};

} // namespace quarn::sandbox
