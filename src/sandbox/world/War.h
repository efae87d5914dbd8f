#pragma once

#include "runtime/core/Value.h"
#include "sandbox/world/Planet.h"

// Fleets under way and the war for the nebulae.

namespace quarn::sandbox {

struct Mission {
    enum class Kind {
        Attack,
        JointAttack,
        JointDefence,
        Transport,
        Dispatch,
        Colonise,
        Recycle,
        Probe,
        Mine,
        Expedition,
        Missile,
        Raid,
        JointRaid,
        NebulaMine,
        NebulaAttack,
    };
    /// The values are the wire's.
    enum class Phase { Outbound = 1, Returning, Recalled, Staying };

    int id = 0;
    Kind kind = Kind::Attack;
    Phase phase = Phase::Outbound;
    std::string owner;
    Place from;
    Place to;
    Time sentAt = 0;
    /// The time of one way.
    Time flight = 0;
    /// The end of the phase; 0 while the fleet waits for a nebula battle to end.
    Time dueAt = 0;
    Units units;
    Resources cargo;
    /// Shared by the fleets of a joint attack.
    int group = 0;
    /// How often a lair is raided.
    Count raids = 0;
    int formation = 0;
    int position = 0;
    QUARN_STORED(id, kind, phase, owner, from, to, sentAt, flight, dueAt, units, cargo, group, raids, formation,
                 position)
};

struct NebulaBattle {
    struct Fighter {
        std::string name;
        int side = 0;
        /// 0 for a neighbour, whose fleet comes from nowhere.
        int mission = 0;
        Units units;
        int formation = 0;
        int position = 0;
        int wins = 0;
        bool isOut = false;
        QUARN_STORED(name, side, mission, units, formation, position, wins, isOut)
    };

    struct Round {
        int id = 0;
        Time time = 0;
        std::string attacker;
        std::string defender;
        /// Rich text.
        std::string summary;
        Value detail;
        QUARN_STORED(id, time, attacker, defender, summary, detail)
    };

    int id = 0;
    Place place;
    std::array<std::string, 2> legions;
    std::vector<Fighter> fighters;
    std::vector<Round> rounds;
    std::string winner;
    QUARN_STORED(id, place, legions, fighters, rounds, winner)
};

struct Nebula {
    /// The values are the wire's.
    enum class State { Mustering, Battle, Mining, Bidding };

    Place place;
    State state = State::Mustering;
    /// When the state moves on; 0 while it waits for a player.
    Time dueAt = 0;
    /// Legion ids.
    int holder = 0;
    int challenger = 0;
    /// Shards by legion id.
    std::map<int, Count> bids;
    int battle = 0;
    QUARN_STORED(place, state, dueAt, holder, challenger, bids, battle)
};

} // namespace quarn::sandbox
