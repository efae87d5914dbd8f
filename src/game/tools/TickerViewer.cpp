/*
 * Keeps a text field in step with a transaction's remaining time. The constructor subscribes to
 * the ticker, stop and completed events and writes the time at once, without waiting for the first
 * tick. Stop, completion and an outside call all end in `destroy`, which removes the
 * subscriptions, drops both references and then runs the completion action.
 */
#include "game/tools/TickerViewer.h"

#include "framework/utils/CommUtils.h"
#include "game/model/core/transaction/Transaction.h"
#include "runtime/text/TextField.h"

namespace quarn {

Ref<TickerViewer> TickerViewer::create(TextField* field, Transaction* transaction, Callback<> onCompleted)
{
    return make<TickerViewer>(field, transaction, std::move(onCompleted));
}

TickerViewer::TickerViewer(TextField* field, Transaction* transaction, Callback<> onCompleted)
    : m_field(field)
    , m_transaction(transaction)
    , m_onCompleted(std::move(onCompleted))
{
    transaction->addEventListener(Transaction::ON_TICKER, {this, &TickerViewer::showTime});
    transaction->addEventListener(Transaction::ON_STOP, {this, &TickerViewer::destroy});
    transaction->addEventListener(Transaction::ON_COMPLETED, {this, &TickerViewer::destroy});
    showTime();
}

TickerViewer::~TickerViewer() = default;

void TickerViewer::destroy()
{
    // Emptying the member first makes a repeated call skip the removals, while the local reference
    // holds the transaction until all three are done.
    if (const Ref<Transaction> transaction = std::exchange(m_transaction, nullptr)) {
        transaction->removeEventListener(Transaction::ON_TICKER, {this, &TickerViewer::showTime});
        transaction->removeEventListener(Transaction::ON_STOP, {this, &TickerViewer::destroy});
        transaction->removeEventListener(Transaction::ON_COMPLETED, {this, &TickerViewer::destroy});
    }
    m_field = nullptr;
    // The member is emptied before the action runs, so an action that calls `destroy` again does
    // not run itself twice.
    std::exchange(m_onCompleted, nullptr)();
}

void TickerViewer::showTime()
{
    // After `destroy` both references are null, so a late call must not reach the field.
    if (m_transaction)
        m_field->setText(CommUtils::formatTime(m_transaction->getRemainTime() / 1000));
}

} // namespace quarn
