#pragma once

#include "framework/utils/Any.h"

namespace quarn {

/// The body of `Constants::DO_NEBULABATTLE`: where a fleet is to go in nebula space, and what for.
struct NebulaSortie {
    /// The `Nebula` or lair; for a joint raid, the `BattleTransaction` to join.
    Any data;
    /// The `TYPE` of `NebulaAttack`, `NebulaMine`, `HaidaoAttack` or `HaidaoUniteAttack`.
    std::string type;
};

} // namespace quarn
