#pragma once

#include "game/model/core/transaction/Transaction.h"

#include <vector>

namespace quarn {

/// The construction queue of the current planet. All its members count down at once. It announces `ON_COMPLETED` for
/// each member that completes and `ON_STOP` when it is stopped, and never advances by itself.
class TransactionQueue : public CountdownDispatcher {
public:
    /// Appends without starting.
    void addTransaction(Transaction* transaction) { m_list.emplace_back(transaction); }
    /// Stops the member and takes it out.
    void removeTransaction(Transaction* transaction);
    std::vector<Ref<Transaction>> getList() const { return m_list; }

    /// Starts the members that are not running.
    void start();
    /// Stops all members, which stay in the list.
    void stop();

private:
    void dismiss(Transaction& member);

    std::vector<Ref<Transaction>> m_list;
};

} // namespace quarn
