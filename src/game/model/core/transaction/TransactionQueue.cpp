#include "game/model/core/transaction/TransactionQueue.h"

#include <algorithm>

namespace quarn {

// A member's listener may change the list or drop the queue, so the loops below pin the queue and walk a copy.

void TransactionQueue::start()
{
    const Ref<TransactionQueue> self = this;
    for (Transaction* member : getList()) {
        if (member->isRunning())
            continue;
        member->start();
        member->addCompletedListener({this, &TransactionQueue::fireCompleted});
    }
}

void TransactionQueue::stop()
{
    const Ref<TransactionQueue> self = this;
    for (Transaction* member : getList())
        dismiss(*member);
    fireStop();
}

void TransactionQueue::removeTransaction(Transaction* transaction)
{
    const auto found = std::ranges::find(m_list, transaction, &Ref<Transaction>::get);
    if (found == m_list.end())
        return;
    const Ref<Transaction> member = *found;
    m_list.erase(found);
    dismiss(*member);
}

void TransactionQueue::dismiss(Transaction& member)
{
    member.removeCompletedListener({this, &TransactionQueue::fireCompleted});
    member.stop();
}

} // namespace quarn
