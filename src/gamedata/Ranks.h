#pragma once

#include <span>

/// The military ranks.
namespace quarn::gamedata {

struct RankRow {
    int bonus;     ///< Attack and defence, in percent.
    int threshold; ///< The score at which the rank is reached.
};

/// Indexed by rank level.
std::span<const RankRow> ranks();

/// Null for a level outside the table.
const RankRow* findRank(int level);

} // namespace quarn::gamedata
