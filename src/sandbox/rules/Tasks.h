#pragma once

#include "sandbox/Options.h"
#include "sandbox/world/World.h"

// A commander's way through the tutorial and the achievements.

namespace quarn::sandbox {

/// The values are the wire's.
enum class TaskStatus { Done = 0, Offered = 1, Rewarded = 2, Accepted = 3 };

/// Offers a new commander the chain's first task, and raises what its tasks take for granted.
void beginTutorial(World& world, Commander& commander, Tutorial chain);
/// -1 and `Rewarded` when there is none.
int tutorialTaskID(const Commander& commander);
TaskStatus tutorialStatus(World& world, const Commander& commander);
/// Puts back the ruins that the current task points at, should somebody have swept them up beforehand.
void provideForTutorialTask(World& world, const Commander& commander);
/// Pays the current task, which must be done, and offers the next.
void finishTutorialTask(World& world, Commander& commander);

/// Achievements come in two groups of this size. The second counts only once the first is complete.
inline constexpr int AchievementGroup = 15;

/// The group that a commander is working on, and which of its achievements are earned.
struct Honours {
    int group = 0;
    std::array<bool, AchievementGroup> isEarned{};
};

/// A neighbour has earned one for every level.
Honours honoursOf(World& world, const Commander& commander);
/// Pays the achievements that are earned and still unpaid, and says so in a mail.
void payAchievements(World& world, Commander& commander);

} // namespace quarn::sandbox
