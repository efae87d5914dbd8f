#pragma once

#include "game/model/core/transaction/ConstructionTransactions.h"

// What the construction screens do alike with the jobs of the queue. A command opens the busy popup, and its outcome
// is a notification of `BuildRowProxy`.

namespace quarn {

/// The job that is raising a building or technology, or null.
LevelTransaction* findJob(const LeveledFacility* facility);
/// What stands for a job in the present queue, which every snapshot builds anew. Null when the job is over.
ConstructionTransaction* findSuccessor(const ConstructionTransaction* job);

/// Orders the next level of a building or technology, or so many ships or defences.
void orderJob(Facility* facility, double amount = 1);
/// Asks whether the player really wants to cancel a job.
void confirmCancel(const Callback<>& onConfirmed);
/// Does nothing for null: the job may have ended while the player thought it over.
void cancelJob(const ConstructionTransaction* job);

} // namespace quarn
