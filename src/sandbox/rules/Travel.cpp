#include "sandbox/rules/Travel.h"

#include "runtime/core/Numbers.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

using namespace gamedata;
using Kind = Mission::Kind;

namespace {

constexpr double TimeLapse = 120;
constexpr Time ShortestFlight = 10 * Second;
/// Long enough for others to join.
constexpr Time ShortestJointFlight = Minute;

template<class... Unit>
constexpr unsigned bits(Unit... units)
{
    return (... | (1u << units));
}

constexpr unsigned Warships = bits(Fleet_LightFighter, Fleet_HeavyFighter, Fleet_LargeCargo, Fleet_Cruiser,
                                   Fleet_Bomber, Fleet_Cannonship, Fleet_Battleship, Fleet_Destroyer, Fleet_Deathstar);
constexpr unsigned Armada = Warships | bits(Fleet_ColonyShip);

/// By `Mission::Kind`.
constexpr std::array<MissionRule, 15> Rules = {{
    {"g", "攻击", Armada, true},
    {"a", "联合攻击", Armada, true},
    {"f", "联合防御", Warships},
    {"y", "运输", Warships},
    {"p", "派遣", Armada | bits(Fleet_Maintainship, Fleet_Recycler)},
    {"z", "殖民", bits(Fleet_ColonyShip)},
    {"h", "回收", bits(Fleet_Recycler)},
    {"t", "探测", bits(Fleet_Probe), true},
    {"c", "采矿", bits(Fleet_Maintainship)},
    {"m", "探险", Armada},
    {"d", "导弹袭击", bits(guardUnit(Guard_LargeShield)), true},
    {"g", "讨伐海盗", Warships},
    {"a", "联合讨伐", Warships},
    {"c", "星云采矿", bits(Fleet_Maintainship)},
    {"x", "星云争夺", Warships},
}};

double distanceOf(const Place& from, const Place& to)
{
    if (from.x != to.x)
        return 20'000.0 * std::abs(from.x - to.x);
    return from.y != to.y ? 2000 + 95 * std::abs(from.y - to.y) : 800 + 5 * std::abs(from.z - to.z);
}

double slowestSpeed(const Commander& commander, const Units& ships)
{
    double slowest = Infinity;
    for (const auto& [ship, count] : ships) {
        const int engine = ship == Fleet_Probe ? 0 : commander.techs[ship < Fleet_Bomber ? Tech_pulse : Tech_photon];
        slowest = std::min(slowest, figuresOf(commander, ship).speed * (1 + 0.02 * engine));
    }
    return slowest;
}

double fuelFor(const Commander& commander, const Units& units, double distance, double throttle)
{
    double sum = 0;
    for (const auto& [unit, count] : units) {
        if (isShip(unit))
            sum += figuresOf(commander, unit).hh * static_cast<double>(count) * (distance / 35'000);
    }
    return roundHalfUp((sum + 1) * throttle * (1 - 0.01 * commander.techs[Tech_neutron])) + 1;
}

} // namespace

const MissionRule& ruleOf(Kind kind)
{
    return Rules.at(static_cast<std::size_t>(kind));
}

Kind missionKind(std::string_view letter, const Place& target)
{
    for (std::size_t index = 0; index < Rules.size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        if (letter == Rules[index].letter && (kind >= Kind::Raid) == (target.x == 0))
            return kind;
    }
    throw Refusal("不能对这个目标执行这种任务！");
}

Flight planFlight(const Commander& commander, const Planet& start, const Mission& mission, double throttle,
                  bool isHurried)
{
    const Kind kind = mission.kind;
    const Time shortest = kind == Kind::JointAttack || kind == Kind::JointRaid ? ShortestJointFlight : ShortestFlight;
    if (kind == Kind::Expedition || kind == Kind::NebulaMine)
        return {shortest, 0};
    if (kind >= Kind::Raid)
        return {shortest, fuelFor(commander, mission.units, kind == Kind::NebulaAttack ? 20'000 : 3000, 1)};

    const double distance = distanceOf(start.place, mission.to);
    const double fuel = fuelFor(commander, mission.units, distance, throttle) * (kind == Kind::JointDefence ? 6 : 1);
    if (kind == Kind::Missile)
        return {shortest, fuel};

    const double speed = slowestSpeed(commander, mission.units) * throttle;
    double seconds = (10 + 240 * std::sqrt(distance * 1000 / speed)) * 0.9 / throttle * (isHurried ? 0.7 : 1);
    if (const int gate = start.buildings[Building_JumpGate];
        gate > 0 && (kind == Kind::Dispatch || kind == Kind::Transport))
        seconds *= 1 - 0.09 * (gate + 1);
    return {std::max(shortest, toInt64(std::ceil(seconds / TimeLapse)) * Second), fuel};
}

Resources load(World& world, Mission& mission, const Resources& available)
{
    const double room = capacityOf(world.commander(mission.owner), mission.units) - mission.cargo.total();
    const Resources taken = (available * std::clamp(room / std::max(1.0, available.total()), 0.0, 1.0)).floored();
    mission.cargo += taken;
    return taken;
}

void turnBack(const World& world, Mission& mission, Time way, Mission::Phase phase)
{
    mission.phase = phase;
    // A fleet that was wiped out is gone at once.
    mission.dueAt = world.now + (mission.units.empty() ? 0 : way);
}

void recall(const World& world, Mission& mission)
{
    turnBack(world, mission, std::clamp(world.now - mission.sentAt, Second, mission.flight), Mission::Phase::Recalled);
}

} // namespace quarn::sandbox
