#pragma once

#include "sandbox/world/World.h"

// The places of the galaxy. Slot 6 of every system holds an NPC planet, which is stored only once somebody has been
// there.

namespace quarn::sandbox {

inline constexpr int NpcSlot = 6;
inline constexpr const char* NpcName = "NPC";
inline constexpr std::size_t MaxPlanets = 8;

constexpr int temperatureAt(const Place& place)
{
    return 110 - 22 * place.z;
}

bool isFree(World& world, const Place& place);
/// An NPC planet as nobody has touched it.
Planet npcPlanet(const World& world, const Place& place);
/// The planet at a place, stored and with its stock up to date; null where there is none.
Planet* visitPlanet(World& world, const Place& place);
Planet& foundPlanet(World& world, const Commander& owner, const Place& place, std::string name);

} // namespace quarn::sandbox
