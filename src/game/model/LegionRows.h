#pragma once

#include "game/model/core/Legion.h"
#include "game/model/core/Medal.h"
#include "game/model/core/Player.h"

// Reads legions and their members as the various answers describe them.

namespace quarn {

Ref<Legion> readListedLegion(const Value& row);
Ref<Legion> readAppliedLegion(const Value& info);
Ref<Legion> readOwnLegion(const Value& info, const Value& log);
Legion* readLegionDetail(Legion* legion, const Value& answer);

/// When the member is the commander, the commander takes the duty too.
Ref<Player> readLegionMember(const Value& row);
Ref<Player> readLegionApplicant(const Value& row);

// Each gives copies of the four kinds of medal, in order.

std::vector<Ref<Medal>> readLegionMedals(const Value& record);
std::vector<Ref<Medal>> readOwnMedals(const Value& answer);
std::vector<Ref<Medal>> readUpgradeMedals(const Value& answer);

} // namespace quarn
