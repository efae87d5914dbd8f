#pragma once

#include "runtime/core/Value.h"

#include <random>
#include <set>

namespace quarn::test {

/// Damages a good answer at every depth. Round after round it takes the kinds of damage in turn, at first to every
/// second member and then to fewer.
class Spoiler {
public:
    enum Damage { Dropped, Retyped, ExtremeNumbers, ExtremeSizes, DamageCount };

    /// Members with a `spared` name stay, though not all that they hold.
    Spoiler(int round, int seed, std::set<std::string> spared = {});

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
    std::set<std::string> m_spared;
};

} // namespace quarn::test
