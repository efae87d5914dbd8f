#include "sandbox/rules/Timeline.h"

#include "sandbox/rules/Construction.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Market.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Nebulae.h"

namespace quarn::sandbox {

namespace {

/// The earliest of the events offered to it.
struct Next {
    Time dueAt;
    std::function<void()> happen;

    template<class Happen>
    void offer(Time moment, Happen&& event)
    {
        if (moment != 0 && moment < dueAt)
            *this = {moment, event};
    }
};

Next nextEvent(World& world, Time until)
{
    Next next{until + 1};
    for (Planet& planet : world.planets) {
        for (const Job& job : planet.jobs)
            next.offer(job.dueAt, [&] { finishJobs(world, planet); });
    }
    for (const Offer& offer : world.offers)
        next.offer(neighbourBuysAt(offer), [&] { sellOff(world, offer.id, offer.count); });
    for (Mission& mission : world.missions)
        next.offer(mission.dueAt, [&] { advanceMission(world, mission); });
    for (Nebula& nebula : world.nebulae)
        next.offer(nebula.dueAt, [&] { advanceNebula(world, nebula); });
    for (Commander& commander : world.commanders)
        next.offer(applicationAnsweredAt(world, commander), [&] { answerApplication(world, commander, true); });
    return next;
}

} // namespace

void advance(World& world, Time now)
{
    for (Next next = nextEvent(world, now); next.happen; next = nextEvent(world, now)) {
        world.now = std::max(world.now, next.dueAt);
        next.happen();
    }
    world.now = now;
}

} // namespace quarn::sandbox
