#pragma once

#include "game/model/core/NebulaBattleInfo.h"

// Reads what the server tells of the nebula war.

namespace quarn {

/// A nebula's id is its place on the page.
std::vector<Ref<Nebula>> readNebulaMap(const Value& answer);
/// Also gives the nebula its name and its nation.
Ref<NebulaBattleInfo> readNebulaBattle(Nebula* nebula, const Value& answer);

} // namespace quarn
