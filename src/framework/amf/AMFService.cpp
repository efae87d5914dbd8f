/*
 * Runs remoting calls one after another over a single connection. `load` queues a call, and
 * `startNext` takes the head of the queue when no call is current. Errors and time-outs repeat the
 * call until its retries are used up and then count as a fault. Results and faults meet in
 * `finish`, which runs the callback and then starts the next call.
 */
#include "framework/amf/AMFService.h"

#include "framework/utils/GCManager.h"
#include "framework/utils/TimeManager.h"
#include "runtime/core/Error.h"

namespace quarn {

AMFService& AMFService::getInstance()
{
    static Immortal<AMFService> instance;
    return *instance;
}

AMFService::AMFService() = default;

AMFService::~AMFService()
{
    endAttempt();
}

void AMFService::load(std::string_view methodName, Responder onResult, Responder onFault, Value::Items args)
{
    const Ref<LoadInfo> call = make<LoadInfo>();
    call->methodName = methodName;
    call->onResult = std::move(onResult);
    call->onFault = std::move(onFault);
    call->args = std::move(args);
    GCManager::addMonitor(call);
    m_loadInfoList.push_back(call);
    startNext();
}

void AMFService::stop(bool destroyed)
{
    // A call whose callback is running has already been answered, so it is not put back even with
    // `destroyed` false; it would be sent twice.
    if (m_currentLoadInfo && !m_isFinishing && !destroyed)
        m_loadInfoList.push_front(m_currentLoadInfo);
    m_currentLoadInfo = nullptr;
    endAttempt();
}

void AMFService::startNext()
{
    if (m_currentLoadInfo || m_loadInfoList.empty())
        return;
    m_currentLoadInfo = m_loadInfoList.front();
    m_loadInfoList.pop_front();
    m_isFinishing = false;
    m_retryTimes = 0;
    sendAttempt();
}

void AMFService::sendAttempt()
{
    m_timeoutID = TimeManager::getInstance().addTimeout(TIMEOUT, {this, &AMFService::_onTimeout});
    m_connection->connect(m_gateway);
    m_connection->call(m_currentLoadInfo->methodName, m_currentLoadInfo->args,
                       {.onResult = {this, &AMFService::_onResult},
                        .onFault = {this, &AMFService::_onFault},
                        .onError = {this, &AMFService::_onError}});
}

/// Nothing of a closed connection arrives any more, so an abandoned attempt can neither answer nor fail.
void AMFService::endAttempt()
{
    TimeManager::getInstance().removeTicker(std::exchange(m_timeoutID, -1));
    m_connection->close();
}

void AMFService::finish(Responder LoadInfo::*callback, const Value& outcome)
{
    endAttempt();
    // Keeps the call alive and known: the callback may call `stop`, which clears
    // `m_currentLoadInfo`, and then `load`, which sets another.
    const Ref<LoadInfo> call = m_currentLoadInfo;
    m_isFinishing = true;
    guarded([&] { ((*call).*callback)(outcome); });
    if (m_currentLoadInfo.get() != call.get())
        return; // the callback stopped the queue
    // Cleared only after the callback, so that a `load` from inside it just queues its call and
    // `startNext` sends it here.
    m_currentLoadInfo = nullptr;
    startNext();
}

void AMFService::_onResult(const Value& result)
{
    finish(&LoadInfo::onResult, result);
}

void AMFService::_onFault(const Value& fault)
{
    finish(&LoadInfo::onFault, fault);
}

void AMFService::_onError(const std::string& text)
{
    // With `RETRYTIMES` 3 a call goes out at most four times, the first attempt and three repeats.
    if (m_retryTimes >= RETRYTIMES)
        return _onFault(text);
    ++m_retryTimes;
    endAttempt();
    sendAttempt();
}

void AMFService::_onTimeout()
{
    _onError(std::string(TIMEOUT_MSG));
}

} // namespace quarn
