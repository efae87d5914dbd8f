#pragma once

#include "sandbox/world/World.h"

// A fight compares two sums of the level table's figures. It involves no chance.

namespace quarn::sandbox {

/// One commander's units in a fight.
struct Party {
    const Commander* commander;
    Place place;
    Units before;
    Units after;
    /// Raises attack and defence, in percent.
    int edge = 0;
    /// The share of its losses that is repaired.
    double repair = 0;
    /// What it won, as its report shows it.
    std::string prize;

    Units lost() const;
};

struct Fight {
    /// The values are the wire's.
    enum class Winner { Attackers, Defenders, Nobody };

    std::vector<Party> attackers;
    std::vector<Party> defenders;
    Winner winner = Winner::Nobody;
    int rounds = 0;
    Resources loot;
    Resources ruins;
    int moonChance = 0;
    bool madeMoon = false;

    /// Finds the winner, what is left of every party, and the ruins.
    void resolve(World& world);

    /// What a report shows.
    Value detail() const;
    /// The report for one of the parties, without id and time.
    Report reportFor(const Party& party, std::string letter, std::string_view occasion) const;
};

/// "count#level#nation#attack#hp", as reports describe a type of unit.
std::string unitFields(const Commander& commander, Unit unit, Count count);

} // namespace quarn::sandbox
