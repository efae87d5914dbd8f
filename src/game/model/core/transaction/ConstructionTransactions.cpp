/*
 * Derives the target level of an upgrade and refuses unit orders by throwing.
 */
#include "game/model/core/transaction/ConstructionTransactions.h"

#include "game/model/core/transaction/error/TransactionErrors.h"

namespace quarn {

int LevelTransaction::getNextLevel() const
{
    return toInt(getFacility()->getLevel() + 1.0);
}

bool ArmyTransaction::canTransaction() const
{
    // Checked first, so 0 units of a locked type report NO_AMOUNT.
    if (m_amount <= 0)
        throw NoneError(NoneError::NO_AMOUNT);
    if (!getFacility()->isMet())
        throw AssertError(getFacility());
    return true;
}

} // namespace quarn
