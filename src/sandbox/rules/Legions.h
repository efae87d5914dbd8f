#pragma once

#include "sandbox/world/World.h"

// What a legion's level brings, and how members come and go.

namespace quarn::sandbox {

inline constexpr int TopLegionLevel = 40;

constexpr int memberLimit(int level)
{
    return 18 + 2 * level;
}

constexpr int deputyLimit(int level)
{
    return 2 + level / 5;
}

/// Attack and defence of all members, in percent.
constexpr int legionBonus(int level)
{
    return level;
}

/// The medals of a kind, 0 to 3, that reaching the level takes.
constexpr Count medalsForLevel(int level, std::size_t kind)
{
    return std::array{10, 5, 2, 1}.at(kind) * (level - 1);
}

/// 0 for a member, up to 3 for the leader.
int seniority(Duty duty);
bool isOfficer(const Commander& commander);
/// Friends or members of one legion.
bool areAllies(const Commander& one, const Commander& other);

/// By duty, the leader first.
std::vector<Commander*> membersOf(World& world, const Legion& legion);
Commander& leaderOf(World& world, const Legion& legion);
/// Refuses a commander without one.
Legion& legionOf(World& world, const Commander& commander);
/// Refuses anybody but a leader or deputy.
Legion& legionLedBy(World& world, const Commander& commander);
bool hasRoom(World& world, const Legion& legion);

struct RankedLegion {
    Legion* legion;
    Count score;
    int place;
};
/// By the sum of their members' scores.
std::vector<RankedLegion> rankLegions(World& world);

/// `event` is plain text.
void writeLog(const World& world, Legion& legion, std::string_view event);
void admit(World& world, Legion& legion, Commander& commander, Duty duty = Duty::Member);

/// When the neighbour who leads the legion answers the commander's application; 0 for never.
Time applicationAnsweredAt(World& world, const Commander& commander);
/// Admits the applicant where there is room and `isWelcome`, and tells the outcome by mail.
void answerApplication(World& world, Commander& applicant, bool isWelcome);

} // namespace quarn::sandbox
