#pragma once

#include "runtime/net/NetConnection.h"

#include <deque>

namespace quarn {

/// The remoting queue. It sends one call at a time, strictly in the order of `load`, and the next one only after the
/// callback of the last has run. Every call ends in exactly one of its callbacks, unless `stop` drops it.
class AMFService : public Object {
public:
    using Responder = Callback<const Value&>;

    static constexpr std::string_view TIMEOUT_MSG = "网络连接超时，请重试！";
    /// Milliseconds for each attempt.
    static constexpr int TIMEOUT = 15000;

    /// The login host's base address and the gateway's path on any server: settings that the callers join for
    /// `setGateway`. The queue reads neither.
    static inline std::string GATEWAY;
    static inline std::string ADDRESS;
    /// How often a call is repeated after a time-out or a network error.
    static inline int RETRYTIMES = 3;

    /// The shared queue. `make<AMFService>()` gives a private one.
    static AMFService& getInstance();
    AMFService();
    ~AMFService() override;

    /// Takes effect at the next attempt.
    void setGateway(std::string gateway) { m_gateway = std::move(gateway); }
    const std::string& getGateway() const { return m_gateway; }

    /// `onFault` gets the server's fault record, or a text when the call was lost or timed out.
    void load(std::string_view methodName, Responder onResult, Responder onFault, Value::Items args = {});

    /// Abandons the call in flight, or with `destroyed` false puts it back at the head of the queue.
    /// The waiting calls stay queued until the next `load`.
    void stop(bool destroyed = true);

private:
    struct LoadInfo : Object {
        std::string methodName;
        Responder onResult;
        Responder onFault;
        Value::Items args;
    };

    void startNext();
    void sendAttempt();
    void endAttempt();
    void finish(Responder LoadInfo::*callback, const Value& outcome);

    void _onResult(const Value& result);
    void _onFault(const Value& fault);
    void _onError(const std::string& text);
    void _onTimeout();

    Ref<NetConnection> m_connection = make<NetConnection>();
    std::string m_gateway;
    std::deque<Ref<LoadInfo>> m_loadInfoList;
    Ref<LoadInfo> m_currentLoadInfo;
    /// The current call has been answered, and its callback is running.
    bool m_isFinishing = false;
    int m_timeoutID = -1;
    int m_retryTimes = 0;
};

} // namespace quarn
