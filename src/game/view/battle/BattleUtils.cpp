/*
 * Reckons what a mission takes from its kind, units and route and from the player's buildings and
 * techs. `getBattleResult` answers the kinds with fixed values directly and leaves the rest to
 * `getFlight`, which combines distance, speed, time, fuel and load. Nothing is stored between
 * calls, so a mission's result can change when a tech or building level does. Only `setMax` alters
 * the mission it is given.
 */
#include "game/view/battle/BattleUtils.h"

#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/TechProxy.h"
#include "game/model/core/transaction/battle/Missions.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr double NebulaDistance = 20000;
/// Of the pirates' lairs, and of the boss.
constexpr double LairDistance = 3000;
// In seconds, like the two below: 10 minutes, 30 minutes and 1 minute.
constexpr double RaidTime = 600;
constexpr double JointRaidTime = 1800;
constexpr double MissileTime = 60;
constexpr double SweepHH = 30000;
constexpr int ArmedColonyShipLevel = 5;

// True if the mission is of at least one of the listed kinds.
template<class... Kinds>
bool isKind(const BattleTransaction& mission)
{
    return (as<const Kinds>(&mission) || ...);
}

bool mayCarry(const BattleTransaction& mission, const Army& army)
{
    // A colony ship below level 5 is barred from `Attack` and `UniteAttack` only. Level 5 itself
    // passes, and other kinds take the ship at any level.
    const bool isUnarmedColonyShip = army.getTypeID() == Fleet::TYPEID && army.getID() == Fleet::Fleet_ColonyShip
                                     && army.getLevel()->getLevel() < ArmedColonyShipLevel;
    return !(isUnarmedColonyShip && isKind<Attack, UniteAttack>(mission));
}

double techLevel(int id)
{
    return Model::techProxy()->getTechByID(id)->getLevel();
}

// A satellite's 0 is the slowest speed there is and holds a whole fleet at 0. A probe gains
// nothing from engine techs. Other ships gain 2% a level, from the pulse engine for ids below the
// bomber's and from the photon engine otherwise: 10000 at level 5 becomes 11000.
double speedOf(const Army& ship)
{
    if (ship.getID() == Fleet::Fleet_SolarSatellite)
        return 0;
    if (ship.getID() == Fleet::Fleet_Probe)
        return ship.getSpeed();
    const int engine = ship.getID() < Fleet::Fleet_Bomber ? Tech::Tech_pulse : Tech::Tech_photon;
    return ship.getSpeed() * (1 + 0.02 * techLevel(engine));
}

double throughJumpGate(double time)
{
    // Level 1 cuts 18% and each further level 9%: at level 3 the cut is 36%, so 1000 seconds
    // become 640. Level 0 leaves the time as it is.
    const int level = Model::buildingProxy()->getBuildingByID(Building::Building_JumpGate)->getLevel();
    // Above level 10 the cut would exceed the whole flight.
    return level > 0 ? std::max(0.0, time - time * (0.18 + 0.09 * (level - 1))) : time;
}

} // namespace

BattleUtils::Units BattleUtils::getBattleFleetList(const BattleTransaction& mission)
{
    Units list;
    // Units that are null, out of stock or barred from the mission are left out, so the list can
    // be shorter than the kind's ids.
    const auto offer = [&](Army* army) {
        if (army && army->getAmount() > 0 && mayCarry(mission, *army))
            list.push_back(make<SimpleArmy>(army));
    };
    for (const int id : mission.getBattleFleetList())
        offer(Model::fleetProxy()->getFleetByID(id));
    for (const int id : mission.getBattleGuardList())
        offer(Model::guardProxy()->getGuardByID(id));
    return list;
}

BattleUtils::Units BattleUtils::setMax(BattleTransaction& mission, Units list)
{
    for (SimpleArmy* units : list) {
        // A barred entry is not added to the mission, but it stays in the returned list with its
        // amount unchanged.
        if (!mayCarry(mission, *units->getArmy()))
            continue;
        units->setAmount(units->getArmy()->getAmount());
        mission.add(units);
    }
    return list;
}

BattleResult BattleUtils::getBattleResult(const BattleTransaction& mission)
{
    const Units ships = mission.getArmyList(Fleet::TYPEID);
    // The kinds tested from here on do not use the mission's start and target, so they must be
    // caught before `getFlight`. Values that a branch does not name stay 0.
    if (isKind<NebulaAttack>(mission))
        return {.distance = NebulaDistance, .needHH = getNeedHH(ships, NebulaDistance, 1)};
    if (isKind<NebulaMine>(mission))
        return {.distance = NebulaDistance, .loadAmount = getLoadAmount(ships)};
    if (isKind<HaidaoAttack, HaidaoUniteAttack>(mission)) {
        return {.distance = LairDistance,
                .needTime = isKind<HaidaoAttack>(mission) ? RaidTime : JointRaidTime,
                .needHH = getNeedHH(ships, LairDistance, 1),
                .loadAmount = getLoadAmount(ships)};
    }
    if (isKind<Sense>(mission))
        return {.needHH = SweepHH};
    if (isKind<Tanxian>(mission))
        return {.distance = NebulaDistance, .needTime = RaidTime, .loadAmount = getLoadAmount(ships)};
    return getFlight(mission, ships);
}

BattleResult BattleUtils::getFlight(const BattleTransaction& mission, const Units& ships)
{
    const Location target = mission.getEndLoc();
    // Without the first test, a mission with no target would count as a flight to the boss
    // whenever the boss has no place either.
    const bool isBoss = !target.isNowhere() && Model::loginProxy()->getBossLoc() == target;
    const double percent = mission.getSpeedPercent();
    const double distance = isBoss ? LairDistance : getDistance(mission.getStartLoc(), target);
    const double speed = getSpeed(ships) * percent;

    // A flight to the boss takes 600 seconds at any speed, but an assault takes 60 even there.
    double time = isKind<Assault>(mission) ? MissileTime : isBoss ? RaidTime : getNeedTime(distance, speed, percent);
    if (isKind<Dispatch, Transport>(mission))
        time = throughJumpGate(time);
    // The paid cut acts on what the jump gate has left: 1000 seconds become 820 at gate level 1,
    // then 574.
    if (mission.isReduceTime())
        time = roundHalfUp(time * 0.7);

    const double fuel = getNeedHH(ships, distance, percent) * (isKind<UniteGuard>(mission) ? 6 : 1);
    // The values are matched by position, so they must follow the field order of `BattleResult`.
    return {distance, speed, time, fuel, getLoadAmount(ships)};
}

double BattleUtils::getDistance(const Location& start, const Location& target)
{
    // In reals: coordinates are typed freely, and would overflow an integer.
    const auto gap = [](double from, double to) { return std::abs(from - to); };
    if (start.isNowhere() || target.isNowhere())
        return 0;
    // Only the first coordinate that differs counts. With X equal, a gap of 3 in Y gives 2000 +
    // 285 = 2285. With Y equal too, a gap of 4 in Z gives 820, and the same place still gives 800.
    if (start.getX() != target.getX())
        return gap(start.getX(), target.getX()) * 20000;
    if (start.getY() != target.getY())
        return 2000 + 95 * gap(start.getY(), target.getY());
    return 800 + 5 * gap(start.getZ(), target.getZ());
}

double BattleUtils::getSpeed(const Units& ships)
{
    // Only a start value for the minimum. An empty fleet returns 0 instead, which makes
    // `getNeedTime` return 0 as well.
    double slowest = Infinity;
    for (const SimpleArmy* units : ships)
        slowest = std::min(slowest, speedOf(*units->getArmy()));
    return ships.empty() ? 0 : slowest;
}

// For distance 20000, speed 8000 and percent 1 the root of 2500 is 50, so 10 + 240 * 50 = 12010,
// and 0.9 of that is 10809 seconds.
double BattleUtils::getNeedTime(double distance, double speed, double percent)
{
    // Keeps the divisions below from a zero divisor, and gives no time to a mission without a
    // route or a moving fleet.
    if (distance == 0 || speed == 0 || percent == 0)
        return 0;
    // The percent is meant to act twice: it is in the speed already.
    return roundHalfUp((10 + 240 * std::sqrt(distance * 1000 / speed)) * 0.9 / percent);
}

// Ten ships that need 20 each over 17500 sum to 100. At percent 1 and neutron level 10 that is 101
// * 0.9 = 90.9, rounded to 91, plus 1 makes 92. The two added ones mean that even an empty fleet
// costs 2 at full speed without the tech.
double BattleUtils::getNeedHH(const Units& ships, double distance, double percent)
{
    double sum = 0;
    for (const SimpleArmy* units : ships)
        sum += units->getArmy()->getHH() * units->getAmount() * (distance / 35000);
    return roundHalfUp((sum + 1) * percent * (1 - 0.01 * techLevel(Tech::Tech_neutron))) + 1;
}

double BattleUtils::getLoadAmount(const Units& ships)
{
    double sum = 0;
    for (const SimpleArmy* units : ships)
        sum += units->getArmy()->getLoadAmount() * units->getAmount();
    return roundHalfUp(sum);
}

} // namespace quarn
