/*
 * Runs callbacks on every frame or at intervals, each known by an id. Interval tickers with the
 * same group key share one loop timer, which exists only while a member of the group runs;
 * starting, stopping and removing go through updateTimer to keep that so. When the timer fires, it
 * lists the running members and looks each one up again before its call, because listeners may
 * change the tables. Frame tickers likewise share one frame listener.
 */
#include "framework/utils/TimeManager.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace quarn {

TimeManager& TimeManager::getInstance()
{
    static Immortal<TimeManager> instance(First{});
    return *instance;
}

TimeManager::TimeManager()
{
    throw Error("单例啊 亲");
}

int TimeManager::addEnterFrameTicker(const Callback<>& listener)
{
    m_efListeners[m_nextFrameId] = {listener};
    updateFrameListener();
    return m_nextFrameId++;
}

void TimeManager::startEnterFrameTicker(int id)
{
    setFrameTickerRunning(id, true);
}

void TimeManager::stopEnterFrameTicker(int id)
{
    setFrameTickerRunning(id, false);
}

void TimeManager::removeEnterFrameTicker(int id)
{
    // The extracted entry lives until the function returns, so its listener is destroyed only
    // after the map and the frame listener are up to date.
    const auto removed = m_efListeners.extract(id);
    updateFrameListener();
}

void TimeManager::setFrameTickerRunning(int id, bool run)
{
    if (const auto found = m_efListeners.find(id); found != m_efListeners.end())
        found->second.run = run;
    updateFrameListener();
}

// Frames are asked for only while something needs them, so that an idle client sleeps.
void TimeManager::updateFrameListener()
{
    if (std::ranges::any_of(m_efListeners, [](const auto& entry) { return entry.second.run; }))
        Loop::addFrameListener({this, &TimeManager::_onFrame});
    else
        Loop::removeFrameListener({this, &TimeManager::_onFrame});
}

void TimeManager::_onFrame()
{
    // Tickers added during this pass get ids from here on and wait for the next frame.
    const int end = m_nextFrameId;
    for (auto next = m_efListeners.begin(); next != m_efListeners.end() && next->first < end;) {
        // A copy, because the listener may remove its own entry while it runs.
        const auto [id, ticker] = *next;
        if (!ticker.listener)
            removeEnterFrameTicker(id);
        else if (ticker.run)
            guarded(ticker.listener);
        // The next entry is found by id, since a removal during the call could have left the
        // iterator invalid.
        next = m_efListeners.upper_bound(id);
    }
}

int TimeManager::addTicker(bool autoStart, int delay, int repeatCount, const Callback<>& listener,
                           const Callback<>& endListener)
{
    const int id = m_nextId++;
    // Tickers of equal delay share a timer, so one that joins late keeps the timer's beat: joining
    // a 1000 ms timer 400 ms after it last fired, it is first called after about 600 ms.
    m_tickerMap[id] = {{delay, SHARED}, repeatCount, listener, endListener};
    if (autoStart)
        startTicker(id);
    return id;
}

int TimeManager::addTimeout(int delay, const Callback<>& listener)
{
    const int id = addTicker(false, delay, 1, listener);
    // A group of its own gives the timeout its full delay instead of the beat of a shared timer.
    // The key must be set before the start, which creates the timer from it.
    find(id)->group = {delay, id};
    startTicker(id);
    return id;
}

void TimeManager::startTicker(int id)
{
    if (Ticker* ticker = find(id)) {
        // The count is kept. A ticker that has used up its repeats gets one more call and ends
        // again, unless resetTicker comes first.
        ticker->run = true;
        updateTimer(ticker->group);
    }
}

void TimeManager::stopTicker(int id)
{
    if (Ticker* ticker = find(id)) {
        ticker->run = false;
        updateTimer(ticker->group);
    }
}

void TimeManager::removeTicker(int id)
{
    if (const auto removed = m_tickerMap.extract(id))
        updateTimer(removed.mapped().group);
}

void TimeManager::resetTicker(int id)
{
    if (Ticker* ticker = find(id))
        ticker->currentCount = 0;
}

bool TimeManager::isRunning(int id) const
{
    const auto found = m_tickerMap.find(id);
    return found != m_tickerMap.end() && found->second.run;
}

void TimeManager::stopAll()
{
    for (const auto& [id, ticker] : m_tickerMap)
        stopTicker(id);
}

void TimeManager::removeAll()
{
    // The timers are cancelled while the tickers can still be found; an emptied map would leave no
    // group keys to cancel by.
    stopAll();
    // The old entries are destroyed at the end of the function, when the map is already empty.
    const auto removed = std::exchange(m_tickerMap, {});
}

void TimeManager::resetAll()
{
    for (auto& [id, ticker] : m_tickerMap)
        ticker.currentCount = 0;
}

TimeManager::Ticker* TimeManager::find(int id)
{
    const auto found = m_tickerMap.find(id);
    return found == m_tickerMap.end() ? nullptr : &found->second;
}

std::vector<int> TimeManager::runningIn(GroupKey group) const
{
    std::vector<int> ids;
    for (const auto& [id, ticker] : m_tickerMap) {
        if (ticker.run && ticker.group == group)
            ids.push_back(id);
    }
    return ids;
}

void TimeManager::updateTimer(GroupKey group)
{
    if (runningIn(group).empty()) {
        if (auto timer = m_timerMap.extract(group))
            Loop::cancel(timer.mapped());
    } else if (!m_timerMap.contains(group)) {
        m_timerMap[group] = Loop::every(group.first, [this, group] {
            // The ids are a snapshot, so listeners may add or remove tickers during the loop; one
            // started meanwhile waits for the next beat.
            for (const int id : runningIn(group))
                guarded([&] { tick(id); });
        });
    }
}

void TimeManager::tick(int id)
{
    Ticker* ticker = find(id);
    // An earlier listener in the same beat may have removed or stopped this ticker.
    if (!ticker || !ticker->run)
        return;
    // The last repeat stops the ticker before its listener runs. With repeatCount 3 that is the
    // third tick, and a listener that starts the ticker again thereby holds back the end call.
    if (ticker->repeatCount > 0 && ++ticker->currentCount >= ticker->repeatCount)
        stopTicker(id);
    ticker->listener();

    ticker = find(id); // the listener may have removed it
    if (ticker && ticker->repeatCount > 0 && !ticker->run)
        ticker->endListener();
}

} // namespace quarn
