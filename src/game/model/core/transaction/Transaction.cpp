/*
 * Counts down with a fresh Ticker for each run and passes its events to the transaction's own
 * listeners.
 */
#include "game/model/core/transaction/Transaction.h"

namespace quarn {

Transaction::~Transaction()
{
    if (m_ticker)
        m_ticker->stop();
}

void Transaction::start()
{
    if (isRunning())
        return;
    m_ticker = make<Ticker>();
    m_ticker->addStartListener({this, &Transaction::onStartTicker});
    m_ticker->addTickerListener({this, &Transaction::onTicker});
    m_ticker->addCompletedListener({this, &Transaction::onCompleted});
    m_ticker->setNeedTime(m_needTime);
    m_ticker->start();
}

void Transaction::stop()
{
    if (!isRunning())
        return;
    // The member is emptied before anything is notified, so a stop listener sees isRunning() as
    // false and may start again.
    std::exchange(m_ticker, nullptr)->stop();
    fireStop();
}

} // namespace quarn
