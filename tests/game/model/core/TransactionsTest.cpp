/*
 * Checks the life of timed transactions, the queue that runs several of them, and the rules for
 * construction orders and missions. Time moves only through explicit beats of one second each,
 * while an event log records what a transaction announces and is emptied each time it is read. The
 * order of starts, beats and reads is therefore part of what each test checks. The later tests run
 * tables of missions through the same steps and compare refusals, states and ship lists.
 */
#include "game/model/core/Beats.h"
#include "game/model/core/transaction/ConstructionTransactions.h"
#include "game/model/core/transaction/TransactionQueue.h"
#include "game/model/core/transaction/battle/Missions.h"
#include "game/model/core/transaction/error/TransactionErrors.h"

#include <gmock/gmock.h>

#include <set>

namespace quarn {
namespace {

using test::beat;
using test::EventLog;
using testing::ElementsAre;
using testing::IsEmpty;

// The time is in milliseconds, so 2000 lasts two beats.
Ref<Transaction> taking(double needTime)
{
    auto transaction = make<Transaction>();
    transaction->setNeedTime(needTime);
    return transaction;
}

/// The refusal's message, or "ok".
std::string verdict(const Transaction* transaction)
{
    // A refusal arrives as an exception and not as false, so it is caught here and turned into
    // text that a table can compare.
    try {
        return transaction->canTransaction() ? "ok" : "false";
    } catch (const TransactionError& error) {
        return error.toString();
    }
}

Ref<SimpleArmy> units(Army* army, double amount)
{
    auto carried = make<SimpleArmy>(army);
    carried->setAmount(amount);
    return carried;
}

TEST(Transaction, CountsAsRunningFromStartToStopEvenOnceCompleted)
{
    const auto transaction = taking(2000);
    const auto log = EventLog::of(transaction);
    // Stopping before the first start announces nothing, and neither does the second start further
    // down, because a completed transaction still counts as running.
    transaction->stop();
    transaction->start();
    beat(3);
    transaction->start();
    // The first beat ticks, the second completes without a tick of its own, and the third finds
    // nothing left to do.
    EXPECT_THAT(log->take(), ElementsAre("onStart", "onTicker", "onCompleted"));
    EXPECT_TRUE(transaction->isRunning());
    EXPECT_EQ(transaction->getRemainTime(), 0);

    transaction->stop();
    transaction->stop();
    // Stopping puts the full time back, so the next start counts from 2000 again.
    EXPECT_EQ(transaction->getRemainTime(), 2000);
    transaction->start();
    beat();
    EXPECT_THAT(log->take(), ElementsAre("onStop", "onStart", "onTicker"));
}

TEST(Transaction, WithoutTimeItRunsSilentlyButAMissionDoesNotStart)
{
    // With NaN as its time the transaction does run but announces nothing, not even its start.
    const auto transaction = taking(NaN);
    const auto log = EventLog::of(transaction);
    transaction->start();
    beat();
    EXPECT_TRUE(transaction->isRunning());
    EXPECT_THAT(log->take(), IsEmpty());

    const auto mission = make<Attack>();
    mission->start();
    EXPECT_FALSE(mission->isRunning());
    mission->setToSec(30);
    mission->start();
    beat();
    EXPECT_EQ(mission->getRemainTime(), 29000);
}

TEST(Transaction, LeavesNoCountdownBehind)
{
    // Creates the shared timer before the objects are counted; otherwise its own creation could
    // look like a leftover.
    Timer::getInstance();
    const std::size_t before = Object::liveCount();
    // The transaction is dropped at the end of this statement while still running, so its
    // countdown must go with it.
    taking(5000)->start();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(TransactionQueue, MembersCountDownTogether)
{
    const auto queue = make<TransactionQueue>();
    for (const double needTime : {3000, 5000, 5000, 5000})
        queue->addTransaction(taking(needTime));
    // A list taken before the removal, through which the removed member can still be asked whether
    // it runs.
    const auto members = queue->getList();
    const auto log = EventLog::of(queue);
    queue->start();
    beat(3);
    // Starting a running queue must not restart its members: the two left with 5000 complete after
    // 3 + 2 beats.
    queue->start();
    queue->removeTransaction(members[3]);
    // Removing a member that is already gone has no effect.
    queue->removeTransaction(members[3]);
    EXPECT_FALSE(members[3]->isRunning());
    EXPECT_THAT(log->take(), ElementsAre("onCompleted"));
    beat(2);
    EXPECT_THAT(log->take(), ElementsAre("onCompleted", "onCompleted"));

    const auto firstLog = EventLog::of(members[0]);
    queue->stop();
    EXPECT_THAT(firstLog->take(), ElementsAre("onStop"));
    // Started on its own after the queue has stopped, this member completes within three beats,
    // but the queue must no longer pass that on.
    members[0]->start();
    beat(3);
    EXPECT_THAT(log->take(), ElementsAre("onStop"));
    // Completed and stopped members stay in the queue; only removal takes them out.
    EXPECT_EQ(queue->getList().size(), 3u);
}

TEST(TransactionQueue, MayBeStoppedAndDroppedInsideItsOwnCompletion)
{
    auto queue = make<TransactionQueue>();
    queue->addTransaction(taking(1000));
    queue->addTransaction(taking(1000));
    int completions = 0;
    queue->addCompletedListener([&] {
        ++completions;
        // Clears the variable before stopping, so the last reference held here goes away while the
        // queue is still announcing. The second member is due on the same beat and must not cause
        // another call.
        std::exchange(queue, nullptr)->stop();
    });
    queue->start();
    beat(2);
    EXPECT_EQ(completions, 1);
}

TEST(ConstructionOrder, NeedsAnAmountAndThenEveryRequirementMet)
{
    const auto guard = Guard::getGuardByID(0);
    const auto order = make<GuardTransaction>(guard);
    // NaN is refused like zero and negative amounts, and this check comes before the requirements
    // are looked at.
    for (const double amount : {0.0, -1.0, NaN}) {
        order->setAmount(amount);
        EXPECT_THROW(order->canTransaction(), NoneError);
    }

    const std::string unmet = LocaleManager::getString("AssertError.GUARDMESSAGE");
    order->setAmount(5);
    EXPECT_EQ(verdict(order), unmet) << "never evaluated";
    // An empty result list counts as success, whereas having no list at all is refused.
    guard->setResult(make<AssertResultList>());
    EXPECT_EQ(verdict(order), "ok");
    // The order reads the guard's current result, so a failure added later refuses an order that
    // passed a moment ago.
    guard->getResult()->addResult(AssertType::ASSETS, Assets::METAL(), 0, 1, false);
    EXPECT_EQ(verdict(order), unmet);

    // A building order passes although this test gave the building no result.
    EXPECT_EQ(verdict(make<BuildTransaction>(Building::getBuildingByID(0))), "ok");
}

TEST(Mission, NeedsATargetAndThenUnits)
{
    // The expected texts come from the errors themselves, so the table holds whatever wording
    // these give.
    const std::string badPlace = LocationError().what();
    const std::string noUnits = NoneError(NoneError::NO_FLEET).what();
    // The first case has both a bad target and no units and expects the target's message, which
    // fixes the order of the checks. The starting place 1:1:1 is refused as a target for an attack
    // but allowed for Recycle, and Sense needs no units.
    const struct {
        Ref<BattleTransaction> mission;
        std::string_view target;
        double amount;
        std::string expected;
    } cases[] = {
        {make<Attack>(), "0:0:0", 0, badPlace},  {make<Attack>(), "1:1:1", 1, badPlace},
        {make<Attack>(), "1:1:2", 1, "ok"},      {make<Attack>(), "1:1:2", -1, noUnits},
        {make<Attack>(), "1:1:2", NaN, noUnits}, {make<Assault>(), "1:1:2", 0, noUnits},
        {make<Sense>(), "1:1:2", 0, "ok"},       {make<Recycle>(), "1:1:1", 1, "ok"},
        {make<Recycle>(), "1:1:1", 0, noUnits},  {make<Recycle>(), "0:0:0", 1, badPlace},
    };
    for (const auto& c : cases) {
        c.mission->setStartLoc(Location(1, 1, 1));
        c.mission->setEndLoc(Location(c.target));
        c.mission->add(units(Fleet::getFleetByID(7), c.amount));
        EXPECT_EQ(verdict(c.mission), c.expected) << "case " << &c - cases;
    }
}

TEST(Mission, CarriesOneSharedArmyOfEachType)
{
    const auto mission = make<Dispatch>();
    const auto missiles = units(Guard::getGuardByID(6), 1), colony = units(Fleet::getFleetByID(6), 2),
               frigates = units(Fleet::getFleetByID(1), 3);
    // The later frigates replace these 9 instead of adding to them.
    mission->add(units(Fleet::getFleetByID(1), 9));
    for (SimpleArmy* army : {missiles, colony, frigates})
        mission->add(army);
    // Ships come before defences and lower ids before higher ones, whatever the order of adding.
    EXPECT_THAT(mission->getArmyList(), ElementsAre(frigates, colony, missiles));
    EXPECT_THAT(mission->getArmyList(Guard::TYPEID), ElementsAre(missiles));
    EXPECT_THAT(mission->getArmyList(2), IsEmpty());

    // Adding an amount of 0 takes that type out. The mission holds the very objects it was given,
    // so setting the frigates to 0 from outside hides them too.
    mission->add(units(Fleet::getFleetByID(6), 0));
    frigates->setAmount(0);
    EXPECT_THAT(mission->getArmyList(), ElementsAre(missiles));
}

TEST(Mission, ShowsItsStateAndSwapsItsEndsOnTheWayBack)
{
    using B = BattleTransaction;
    // The state depends on the code and the seconds left: code 2 means on the way back only while
    // time remains. Being reached is separate, since an attack with code 4 and 9 seconds shows
    // STATE_GO and yet counts as reached.
    const struct {
        Ref<B> mission;
        int code;
        double seconds;
        BasicObject* state;
        bool reached;
    } cases[] = {
        {make<Attack>(), 0, 30, B::STATE_GO(), false},       {make<Attack>(), 0, 0, B::STATE_UNKNOWN(), false},
        {make<Attack>(), 2, 120, B::STATE_BACK(), false},    {make<Attack>(), 2, 0, B::STATE_UNKNOWN(), false},
        {make<Attack>(), 4, 0, B::STATE_REACH(), true},      {make<Attack>(), 4, 9, B::STATE_GO(), true},
        {make<Detect>(), 4, 9, B::STATE_STAY(), true},       {make<UniteGuard>(), 4, 9, B::STATE_STAY(), false},
        {make<NebulaMine>(), 4, 9, B::STATE_KAICAI(), true}, {make<Mine>(), 3, 9, B::STATE_CALLBACK(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        c.mission->setStateID(c.code);
        c.mission->setToSec(c.seconds);
        c.mission->setStartLoc(Location(1));
        c.mission->setEndLoc(Location(2));
        c.mission->setStartName("home");
        c.mission->setEndName("away");
        // Only this state swaps the ends, so the start set to 1 reads as 2 and the end's name as
        // "home".
        const bool back = c.state == B::STATE_BACK();
        EXPECT_EQ(c.mission->getState(), c.state);
        EXPECT_EQ(c.mission->isReach(), c.reached);
        EXPECT_EQ(c.mission->getStartLoc().getX(), back ? 2 : 1);
        EXPECT_EQ(c.mission->getEndName(), back ? "home" : "away");
    }
}

TEST(Mission, EachKindHasItsCodeItsShipsAndANameOfItsOwn)
{
    const std::vector<int> war = {1, 3, 4, 8, 9, 10, 11, 12, 13};
    // The same ships as war with 6 at the end; the lists are compared in order, so its place
    // matters.
    const std::vector<int> siege = {1, 3, 4, 8, 9, 10, 11, 12, 13, 6};
    const struct {
        Ref<BattleTransaction> mission;
        std::string_view code;
        std::vector<int> ships;
    } kinds[] = {
        {make<Attack>(), "g", siege},     {make<UniteAttack>(), "a", siege},
        {make<Tanxian>(), "m", siege},    {make<UniteGuard>(), "f", war},
        {make<Transport>(), "y", war},    {make<Dispatch>(), "p", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}},
        {make<Colony>(), "z", {6}},       {make<Recycle>(), "h", {7}},
        {make<Detect>(), "t", {5}},       {make<Mine>(), "c", {2}},
        {make<Assault>(), "d", {}},       {make<Sense>(), "sense", {}},
        {make<HaidaoAttack>(), "g", war}, {make<HaidaoUniteAttack>(), "a", war},
        {make<NebulaMine>(), "c", {2}},   {make<NebulaAttack>(), "x", war},
    };
    std::set<std::string> names;
    for (const auto& [mission, code, ships] : kinds) {
        EXPECT_EQ(mission->getTypeID(), code);
        EXPECT_EQ(mission->getBattleFleetList(), ships) << code;
        // Only the mission with code "d" takes defences, and of those only id 6.
        EXPECT_EQ(mission->getBattleGuardList(), code == "d" ? std::vector{6} : std::vector<int>()) << code;
        names.insert(mission->getTypeName());
    }
    // The codes "g", "a" and "c" each occur twice, so only the names tell all 16 kinds apart, and
    // a repeated name would shrink the set.
    EXPECT_EQ(names.size(), 16u);
}

} // namespace
} // namespace quarn
