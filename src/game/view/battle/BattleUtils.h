#pragma once

#include "game/model/core/transaction/battle/BattleTransaction.h"

namespace quarn {

/// What a mission is expected to take. It decides nothing: the server reckons the real flight.
struct BattleResult {
    double distance = 0;
    /// After the speed percent.
    double speed = 0;
    /// One way, in seconds.
    double needTime = 0;
    double needHH = 0;
    double loadAmount = 0;
};

/// The travel calculator: which of the current planet's units a mission may carry, and what its flight takes.
class BattleUtils {
public:
    BattleUtils() = delete;

    using Units = std::vector<Ref<SimpleArmy>>;

    /// The types in stock that the kind may carry, ships first, each with the amount 0.
    static Units getBattleFleetList(const BattleTransaction& mission);
    /// Fills each entry to its stock and adds it to the mission.
    static Units setMax(BattleTransaction& mission, Units list);
    static BattleResult getBattleResult(const BattleTransaction& mission);

private:
    static BattleResult getFlight(const BattleTransaction& mission, const Units& ships);
    static double getDistance(const Location& start, const Location& target);
    static double getSpeed(const Units& ships);
    static double getNeedTime(double distance, double speed, double percent);
    static double getNeedHH(const Units& ships, double distance, double percent);
    static double getLoadAmount(const Units& ships);
};

} // namespace quarn
