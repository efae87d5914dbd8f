#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Loop.h"

#include <map>

namespace quarn {

/// The shared tick manager: per-frame tickers, and interval tickers that share one timer for each period.
///
/// The two kinds count their ids separately, and an id that names no ticker is ignored. A ticker added during a pass
/// waits for the next one; one that is stopped or removed during a pass is not called any more.
class TimeManager : public EventDispatcher {
public:
    static TimeManager& getInstance();
    /// Throws: there is only the one manager.
    TimeManager();

    /// The ticker runs from the next frame on. It is dropped when its listener's object dies.
    int addEnterFrameTicker(const Callback<>& listener);
    void startEnterFrameTicker(int id);
    void stopEnterFrameTicker(int id);
    void removeEnterFrameTicker(int id);

    /// With a `repeatCount` above 0 the ticker stops at that tick and then calls `endListener`. It joins the phase of
    /// the running tickers of its period, so its first tick can come early.
    int addTicker(bool autoStart, int delay, int repeatCount, const Callback<>& listener,
                  const Callback<>& endListener = {});
    /// A running ticker of one tick with a timer to itself, which therefore always waits the whole delay.
    int addTimeout(int delay, const Callback<>& listener);
    void startTicker(int id);
    void stopTicker(int id);
    void removeTicker(int id);
    /// Sets the ticker's count to 0.
    void resetTicker(int id);
    bool isRunning(int id) const;

    /// These leave the per-frame tickers alone.
    void stopAll();
    void removeAll();
    void resetAll();

private:
    friend class Immortal<TimeManager>;

    struct First {};

    struct EFTicker {
        Callback<> listener;
        bool run = true;
    };

    /// The period, and the id of the ticker that has the timer to itself, or `SHARED`.
    using GroupKey = std::pair<int, int>;
    static constexpr int SHARED = -1;

    struct Ticker {
        GroupKey group;
        int repeatCount = 0;
        Callback<> listener;
        Callback<> endListener;
        int currentCount = 0;
        bool run = false;
    };

    explicit TimeManager(First) {}

    void setFrameTickerRunning(int id, bool run);
    void updateFrameListener();
    void _onFrame();

    Ticker* find(int id);
    std::vector<int> runningIn(GroupKey group) const;
    void updateTimer(GroupKey group);
    void tick(int id);

    std::map<int, EFTicker> m_efListeners;
    std::map<int, Ticker> m_tickerMap;
    std::map<GroupKey, TimerId> m_timerMap;
    int m_nextFrameId = 0;
    int m_nextId = 0;
};

} // namespace quarn
