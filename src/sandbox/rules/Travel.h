#pragma once

#include "sandbox/world/World.h"

// The kinds of mission, and what their flights take.

namespace quarn::sandbox {

struct MissionRule {
    const char* letter;
    const char* name;
    /// One bit for each `Unit` that may go.
    unsigned units;
    bool isHostile = false;

    bool admits(Unit unit) const { return units >> unit & 1; }
};

const MissionRule& ruleOf(Mission::Kind kind);
/// The same letter means another kind in nebula space. Refuses a letter that has none.
Mission::Kind missionKind(std::string_view letter, const Place& target);

struct Flight {
    Time time;
    /// Nuclear energy, exactly as the dispatch screen estimates it.
    double fuel;
};

/// The sandbox flies 120 times as fast as the dispatch screen estimates, but never for less than ten seconds.
Flight planFlight(const Commander& commander, const Planet& start, const Mission& mission, double throttle,
                  bool isHurried);

/// Takes as much aboard as the holds have room for, and gives what it took.
Resources load(World& world, Mission& mission, const Resources& available);

/// Turns the fleet home; `way` is the time that it needs.
void turnBack(const World& world, Mission& mission, Time way, Mission::Phase phase = Mission::Phase::Returning);
void recall(const World& world, Mission& mission);

} // namespace quarn::sandbox
