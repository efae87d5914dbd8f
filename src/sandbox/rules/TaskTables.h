#pragma once

#include "sandbox/rules/Reward.h"

// What tasks ask for and pay. The client's texts in lang/chs/08_task.xml say the same in words.

namespace quarn::sandbox {

/// A figure to reach: a level, or how often something was done among the deeds that count for the task.
struct Goal {
    std::function<Count(World&, const Commander&, const Tally&)> progress;
    Count target = 0;

    bool isMet(World& world, const Commander& commander, const Tally& tally) const
    {
        return progress(world, commander, tally) >= target;
    }
};

struct Task {
    Goal goal;
    Reward reward;
};

struct DailyGift {
    /// The share of the daily tasks that earns it.
    int percent = 0;
    Reward reward;
};

/// By id. A chain ends where the next id is missing.
const std::map<int, Task>& tutorialTasks();
const std::vector<Goal>& dailyTasks();
const std::vector<DailyGift>& dailyGifts();
const std::vector<Task>& achievements();

} // namespace quarn::sandbox
