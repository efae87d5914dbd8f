#pragma once

#include "game/model/core/transaction/battle/BattleTransaction.h"

// Reads the fleet missions that the server lists. Both give null for a mission letter that the client does not know.

namespace quarn {

/// A row of the list of own (0), hostile (1) or friends' (2) missions.
Ref<BattleTransaction> getTransaction(int showTypeID, const Value& row);
Ref<BattleTransaction> readScannedMission(const Value& row);

} // namespace quarn
