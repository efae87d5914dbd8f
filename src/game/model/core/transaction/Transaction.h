#pragma once

#include "game/model/core/Ticker.h"

namespace quarn {

/// A timed action that the server carries out, counted down on the model clock. Once completed it still counts as
/// running until it is stopped. Whoever starts it must hold it: its countdown ends with it.
class Transaction : public CountdownDispatcher {
public:
    ~Transaction() override;

    /// In milliseconds.
    void setNeedTime(double needTime) { m_needTime = zeroIfNaN(needTime); }
    double getNeedTime() const { return m_needTime; }
    /// The time left from `start()` to `stop()`, otherwise the need time.
    double getRemainTime() const { return m_ticker ? m_ticker->getRemainTime() : m_needTime; }
    bool isRunning() const { return m_ticker != nullptr; }

    /// With a need time that is not above 0 it counts as running but never ticks or completes.
    virtual void start();
    void stop();

    /// True when the action may be sent. It never returns false: a refusal throws a `TransactionError`.
    virtual bool canTransaction() const { return true; }
    virtual bool canStopTransaction() const { return true; }

protected:
    virtual void onStartTicker() { fireStart(); }
    virtual void onTicker() { fireTicker(); }
    virtual void onCompleted() { fireCompleted(); }

private:
    Ref<Ticker> m_ticker;
    double m_needTime = 0;
};

} // namespace quarn
