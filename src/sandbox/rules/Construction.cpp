/*
 * Turns an order into a queued job, and a due job into levels or units. Starting checks the order,
 * takes the full cost from the planet and stores it in the job, where cancelling finds the sum to
 * refund and finishing the sum to score. Jobs complete when `finishJobs` is called and the world's
 * clock has reached their due time. Both starting and finishing are reported as deeds.
 */
#include "sandbox/rules/Construction.h"

#include "runtime/core/Numbers.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t QueueLength = 5;
constexpr double Refund = 0.8;
constexpr double ResourcesPerPoint = 20;
/// The client counts a second off on every beat, and its beat is a little longer than a second.
constexpr Time ClientBeat = 1050;

/// By `Job::Kind`.
constexpr std::array Ordering = {Deed::OrderedDefences, Deed::OrderedShips, Deed::OrderedBuilding,
                                 Deed::OrderedResearch};
constexpr std::array Finishing = {Deed::BuiltDefences, Deed::BuiltShips, Deed::Built, Deed::Researched};

// A leveled job's amount is the level aimed at, not a number of things, so it counts as one deed.
void recordJob(World& world, const Planet& planet, const Job& job, const std::array<Deed, 4>& deeds)
{
    const Count count = Order{job.kind, job.facility, job.amount}.isLeveled() ? 1 : job.amount;
    recordDeed(world, world.commander(planet.owner), deeds.at(static_cast<std::size_t>(job.kind)), job.facility, count);
}

void checkNextLevel(World& world, Planet& planet, const Order& order)
{
    const int level = levelOf(world.commander(planet.owner), planet, order.kind, order.facility);
    require(level < topLevel(order.kind, order.facility), "已经达到最高等级！");
    require(order.amount == level + 1, "等级已经变化，请刷新后重试！");
    // A technology belongs to the commander, so the queues of all the owner's planets are
    // searched, and it needs no land.
    if (order.kind == Job::Kind::Tech) {
        for (Planet* owned : world.planetsOf(planet.owner))
            require(!findJob(*owned, order.kind, order.facility), "这项科技正在研究中！");
        return;
    }
    require(!findJob(planet, order.kind, order.facility), "这座建筑正在升级中！");
    // Building jobs under way take their land in advance. With 10 plots, 8 used and 2 jobs
    // running, another is refused, since 8 + 2 is not below 10.
    const auto reserved = std::ranges::count(planet.jobs, Job::Kind::Building, &Job::kind);
    require(order.facility == gamedata::Building_Terraformer || usedLand(planet) + reserved < totalLand(planet),
            "星球面积不足！");
}

void finish(World& world, Planet& planet, const Job& job)
{
    Commander& owner = world.commander(planet.owner);
    // Credits the time so far at the old levels on all the owner's planets, since a technology can
    // change the output of each.
    for (Planet* owned : world.planetsOf(planet.owner))
        produce(world, *owned);

    const auto index = static_cast<std::size_t>(job.facility);
    if (job.kind == Job::Kind::Building)
        planet.buildings.at(index) = static_cast<int>(job.amount);
    else if (job.kind == Job::Kind::Tech)
        owner.techs.at(index) = std::max(owner.techs.at(index), static_cast<int>(job.amount));
    else
        planet.units[job.kind == Job::Kind::Fleet ? job.facility : guardUnit(job.facility)] += job.amount;
    owner.developmentScore += toInt64(job.paid.total() / ResourcesPerPoint);
    recordJob(world, planet, job, Finishing);
}

} // namespace

// The checks come before the payment, so a refused order leaves stock and queue as they were.
void startJob(World& world, Planet& planet, const Order& order)
{
    const gamedata::FacilityRow& row = rowOf(order.kind, order.facility);
    if (order.isLeveled())
        checkNextLevel(world, planet, order);
    require(meetsRequirements(world, planet, row), "尚未满足建造条件！");
    require(planet.jobs.size() < QueueLength, "建造队列已满！");

    const Resources cost = costOf(order);
    spend(planet, cost);
    const Time dueAt = world.now + secondsFor(order, planet) * Second;
    planet.jobs.push_back({world.newId(), order.kind, order.facility, order.amount, cost, dueAt});
    recordJob(world, planet, planet.jobs.back(), Ordering);
}

void cancelJob(Planet& planet, int jobId)
{
    // Refunds before erasing, as the found job lies in the queue itself. Of 1001 paid, 800 comes
    // back, with no regard to the storage limit.
    planet.stock += (required(findBy(planet.jobs, &Job::id, jobId), "该队列已经结束！").paid * Refund).floored();
    std::erase_if(planet.jobs, [&](const Job& job) { return job.id == jobId; });
}

void finishJobs(World& world, Planet& planet)
{
    const auto isDue = [&](const Job& job) { return job.dueAt <= world.now; };
    // `finish` gets a reference into the queue, so finished jobs are erased only after the loop.
    for (const Job& job : planet.jobs) {
        if (isDue(job))
            finish(world, planet, job);
    }
    std::erase_if(planet.jobs, isDue);
}

Job* findJob(Planet& planet, Job::Kind kind, int facility)
{
    for (Job& job : planet.jobs) {
        if (job.kind == kind && job.facility == facility)
            return &job;
    }
    return nullptr;
}

Count finishNowPrice(const World& world, const Planet& planet, const Job& job)
{
    // After a long while the client has reloaded, or is not the one that was shown the job.
    const Time shownAt = world.now - planet.jobsShownAt < Hour ? planet.jobsShownAt : world.now;
    // Say 600 seconds were left when shown, 21 seconds ago: 21000 / 1050 = 20 beats leave 580
    // seconds, rounded to 10 minutes, and at 4 each that makes 40. The rate goes by the whole
    // remainder, so 3600 seconds cost 60 * 2 = 120.
    const Count seconds = secondsUntil(job.dueAt, shownAt) - (world.now - shownAt) / ClientBeat;
    const Count minutes = (seconds + 30) / 60;
    return seconds < 60 ? 4 : minutes * (seconds < 900 ? 4 : seconds < 3600 ? 3 : 2);
}

} // namespace quarn::sandbox
