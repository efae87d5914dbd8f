#pragma once

#include "sandbox/rules/Facilities.h"

// A planet's construction queue. Its jobs all run at the same time.

namespace quarn::sandbox {

void startJob(World& world, Planet& planet, const Order& order);
void cancelJob(Planet& planet, int jobId);
/// Completes the jobs that are due.
void finishJobs(World& world, Planet& planet);

/// Null when that building or technology is not under way on the planet.
Job* findJob(Planet& planet, Job::Kind kind, int facility);

/// The price of finishing at once, as the client reckons it from its own countdown.
Count finishNowPrice(const World& world, const Planet& planet, const Job& job);

} // namespace quarn::sandbox
