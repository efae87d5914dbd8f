#pragma once

namespace quarn {

class Army;
class ArmyProxy;
class BattleProxy;
class BuildRowProxy;
class BuildingProxy;
class ChatProxy;
class FleetProxy;
class FriendProxy;
class GuardProxy;
class LegionProxy;
class LoginProxy;
class MailProxy;
class StarProxy;
class TaskProxy;
class TechProxy;

/// The thirteen proxies. They are made together at the first use and last for the run, across logouts.
class Model {
public:
    Model() = delete;

    static LoginProxy* loginProxy();
    static StarProxy* starProxy();
    static BuildingProxy* buildingProxy();
    static TechProxy* techProxy();
    static FleetProxy* fleetProxy();
    static GuardProxy* guardProxy();
    static BuildRowProxy* buildRowProxy();
    static BattleProxy* battleProxy();
    static MailProxy* mailProxy();
    static LegionProxy* legionProxy();
    static FriendProxy* friendProxy();
    static TaskProxy* taskProxy();
    static ChatProxy* chatProxy();

    /// The fleet proxy for a ship, the guard proxy for a defence.
    static ArmyProxy* armyProxy(const Army* army);
};

} // namespace quarn
