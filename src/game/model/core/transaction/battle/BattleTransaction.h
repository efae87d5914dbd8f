#pragma once

#include "game/model/core/Location.h"
#include "game/model/core/transaction/Transaction.h"
#include "game/model/core/transaction/battle/SimpleArmy.h"

#include <map>
#include <vector>

namespace quarn {

/// A fleet mission: ships or defences on their way from a planet to a target. Its need time is the travel time left.
/// Only its kinds are ever made.
class BattleTransaction : public Transaction {
public:
    /// The states that screens show; the last is mining.
    static BasicObject* STATE_CALLBACK() { return getStateByID(0); }
    static BasicObject* STATE_BACK() { return getStateByID(1); }
    static BasicObject* STATE_STAY() { return getStateByID(2); }
    static BasicObject* STATE_GO() { return getStateByID(3); }
    static BasicObject* STATE_REACH() { return getStateByID(4); }
    static BasicObject* STATE_UNKNOWN() { return getStateByID(5); }
    static BasicObject* STATE_KAICAI() { return getStateByID(6); }

    /// The kind's display name, and the code that the server knows it by.
    const std::string& getTypeName() const { return kind().name; }
    std::string getTypeID() const { return std::string(kind().code); }
    /// The ids of the ship and defence types that the kind may carry, in the order they are offered.
    const std::vector<int>& getBattleFleetList() const { return m_kind.ships; }
    const std::vector<int>& getBattleGuardList() const { return m_kind.guards; }

    /// Keeps the army itself in place of any other of its type. An amount that is not above 0 removes the type.
    void add(SimpleArmy* army);
    /// The ships for `Fleet::TYPEID`, the defences for `Guard::TYPEID`, both for -1; each by rising id.
    std::vector<Ref<SimpleArmy>> getArmyList(int typeID = -1) const;

    /// While the mission is on its way back, the getters of places and planet names swap start and end.
    void setStartLoc(const Location& startLoc) { m_startLoc = startLoc; }
    Location getStartLoc() const { return isBack() ? m_endLoc : m_startLoc; }
    void setEndLoc(const Location& endLoc) { m_endLoc = endLoc; }
    Location getEndLoc() const { return isBack() ? m_startLoc : m_endLoc; }
    void setStartName(std::string startName) { m_startName = std::move(startName); }
    const std::string& getStartName() const { return isBack() ? m_endName : m_startName; }
    void setEndName(std::string endName) { m_endName = std::move(endName); }
    const std::string& getEndName() const { return isBack() ? m_startName : m_endName; }

    /// Who sent the mission.
    void setUserName(std::string userName) { m_userName = std::move(userName); }
    const std::string& getUserName() const { return m_userName; }
    /// Who owns the target.
    void setEndUser(std::string endUser) { m_endUser = std::move(endUser); }
    const std::string& getEndUser() const { return m_endUser; }
    void setMine(bool mine) { m_mine = mine; }
    bool isMine() const { return m_mine; }
    void setFriend(bool isFriend) { m_friend = isFriend; }
    bool isFriend() const { return m_friend; }
    void setEnemy(bool enemy) { m_enemy = enemy; }
    bool isEnemy() const { return m_enemy; }

    void setMetal(double metal) { m_metal = zeroIfNaN(metal); }
    double getMetal() const { return m_metal; }
    void setCrystal(double crystal) { m_crystal = zeroIfNaN(crystal); }
    double getCrystal() const { return m_crystal; }
    void setHH(double hh) { m_hh = zeroIfNaN(hh); }
    double getHH() const { return m_hh; }
    /// A fraction of full speed.
    void setSpeedPercent(double speedPercent) { m_speedPercent = speedPercent; }
    double getSpeedPercent() const { return m_speedPercent; }
    /// Whether the paid cut of the travel time is used.
    void setReduceTime(bool reduceTime) { m_reduceTime = reduceTime; }
    bool isReduceTime() const { return m_reduceTime; }

    /// -1 until the mission has been sent.
    void setEventID(int eventID) { m_eventID = eventID; }
    int getEventID() const { return m_eventID; }
    /// Shared by the missions that join one another; -1 for none.
    void setRandID(int randID) { m_randID = randID; }
    int getRandID() const { return m_randID; }

    void setStartTime(std::string startTime) { m_startTime = std::move(startTime); }
    const std::string& getStartTime() const { return m_startTime; }
    void setEndTime(std::string endTime) { m_endTime = std::move(endTime); }
    const std::string& getEndTime() const { return m_endTime; }
    const std::string& getBackTime() const { return m_endTime; }
    void setStayTime(double stayTime) { m_stayTime = toInt(stayTime); }
    int getStayTime() const { return m_stayTime; }
    /// The seconds left as the server reported them. Above 0 they also become the need time.
    void setToSec(double seconds);
    double getToSec() const { return m_toSec; }

    /// The server's state code.
    void setStateID(int stateID) { m_stateID = stateID; }
    int getStateID() const { return m_stateID; }
    /// The server's words for the state of a scanned movement.
    void setStateName(std::string stateName) { m_stateName = std::move(stateName); }
    const std::string& getStateName() const { return m_stateName; }
    virtual BasicObject* getState() const;
    bool isCallBack() const { return m_stateID == CodeRecalled; }
    bool isBack() const { return m_stateID == CodeReturning && m_toSec > 0; }
    virtual bool isStay() const { return false; }
    virtual bool isReach() const { return isAtTarget(); }

    /// A mission with no time left does not start.
    void start() override;
    /// Throws a `LocationError` for no target or the start as target, then a `NoneError` for no units.
    bool canTransaction() const override;

protected:
    struct Kind {
        std::string_view code;
        std::string name;
        std::vector<int> ships = {};
        std::vector<int> guards = {};
    };

    explicit BattleTransaction(Kind kind)
        : m_kind(std::move(kind))
    {}

    bool isAtTarget() const { return m_stateID == CodeAtTarget; }
    void requireTarget() const;
    void requireUnits() const;

private:
    enum StateCode { CodeReturning = 2, CodeRecalled = 3, CodeAtTarget = 4 };

    static BasicObject* getStateByID(int id);
    const Kind& kind() const;

    Kind m_kind;
    std::map<int, Ref<SimpleArmy>> m_fleetList;
    std::map<int, Ref<SimpleArmy>> m_guardList;
    Location m_startLoc;
    Location m_endLoc;
    std::string m_startName;
    std::string m_endName;
    std::string m_userName;
    std::string m_endUser;
    bool m_mine = false;
    bool m_friend = false;
    bool m_enemy = false;
    double m_metal = 0;
    double m_crystal = 0;
    double m_hh = 0;
    double m_speedPercent = 1;
    bool m_reduceTime = false;
    int m_eventID = -1;
    int m_randID = -1;
    std::string m_startTime;
    std::string m_endTime;
    int m_stayTime = 0;
    double m_toSec = 0;
    int m_stateID = 0;
    std::string m_stateName;
};

} // namespace quarn
