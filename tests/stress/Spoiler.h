#pragma once

#include "runtime/core/Value.h"

#include <random>

namespace quarn::test {

/// Damages a good answer at every depth. The seed picks the kind of damage, in turn, and the places.
class Spoiler {
public:
    enum Damage { Dropped, Retyped, ExtremeNumbers, ExtremeSizes, DamageCount };

    explicit Spoiler(int seed);

    /// A list or record stays one, and some of what it holds is damaged.
    Value spoil(const Value& good);
    /// What may stand in place of a whole answer.
    Value oddity();

private:
    Value spoilMember(const Value& good);
    Value replace(const Value& good);
    Value extremeNumberFor(const Value& good);
    Value extremeSizeFor(const Value& good);
    bool oneIn(unsigned count) { return m_dice() % count == 0; }
    Value pick(const Value::Items& choices) { return choices[m_dice() % choices.size()]; }

    Damage m_damage;
    /// One in so many plain members is damaged.
    unsigned m_rarity;
    std::mt19937 m_dice;
};

} // namespace quarn::test
