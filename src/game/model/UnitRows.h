#pragma once

#include "game/model/core/facility/Army.h"

namespace quarn {

/// How far a ship or defence type has been improved. Snapshots, missions and reports each tell it in another order.
struct RefitFields {
    Value level;
    Value nation;
    Value attackAdd;
    Value hpAdd;
};

inline void applyRefit(Army& army, const RefitFields& refit)
{
    // The nation comes first: it chooses the level's branch.
    army.setNation(Nation::getNationByID(refit.nation.integer()));
    army.setLevel(refit.level.integer());
    army.setAttackAdd(refit.attackAdd.integer());
    army.setHPAdd(refit.hpAdd.integer());
}

} // namespace quarn
