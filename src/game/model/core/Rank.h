#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// A military rank. One outside the table has an empty name and NaN for its figures.
class Rank : public BasicObject {
public:
    explicit Rank(int level);

    int getLevel() const { return m_level; }
    /// The attack and defence bonus in percent.
    double getAdd() const;
    /// The score at which the rank is reached.
    double getJifen() const;
    /// Null at the top.
    Ref<Rank> getNextRank() const;

private:
    int m_level;
};

} // namespace quarn
