#pragma once

#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "game/model/core/transaction/Transaction.h"

namespace quarn {

/// An order to build something, or an entry of the construction queue.
class ConstructionTransaction : public Transaction {
public:
    /// The server's id of the queue entry.
    void setID(int id) { m_id = id; }
    int getID() const { return m_id; }

    virtual Facility* getFacility() const = 0;

private:
    int m_id = 0;
};

/// The next level of a building or technology. Only the server judges its requirements.
class LevelTransaction : public ConstructionTransaction {
public:
    LeveledFacility* getFacility() const override = 0;

    /// The level as the server's queue gives it.
    void setLv(int lv) { m_lv = lv; }
    int getLv() const { return m_lv; }
    /// The facility's current level plus one.
    int getNextLevel() const;

private:
    int m_lv = 0;
};

/// A number of ships or defences.
class ArmyTransaction : public ConstructionTransaction {
public:
    Army* getFacility() const override = 0;

    void setAmount(double amount) { m_amount = zeroIfNaN(amount); }
    double getAmount() const { return m_amount; }

    /// Throws a `NoneError` for no units, then an `AssertError` unless every requirement of the type is met.
    bool canTransaction() const override;

private:
    double m_amount = 0;
};

/// Raising a building.
class BuildTransaction : public LevelTransaction {
public:
    explicit BuildTransaction(Building* building)
        : m_building(building)
    {}

    void setBuilding(Building* building) { m_building = building; }
    Building* getBuilding() const { return m_building; }
    Building* getFacility() const override { return m_building; }

private:
    Ref<Building> m_building;
};

/// Researching a technology.
class TechTransaction : public LevelTransaction {
public:
    explicit TechTransaction(Tech* tech)
        : m_tech(tech)
    {}

    void setTech(Tech* tech) { m_tech = tech; }
    Tech* getTech() const { return m_tech; }
    Tech* getFacility() const override { return m_tech; }

private:
    Ref<Tech> m_tech;
};

/// Building ships.
class FleetTransaction : public ArmyTransaction {
public:
    explicit FleetTransaction(Fleet* fleet)
        : m_fleet(fleet)
    {}

    void setFleet(Fleet* fleet) { m_fleet = fleet; }
    Fleet* getFleet() const { return m_fleet; }
    Fleet* getFacility() const override { return m_fleet; }

private:
    Ref<Fleet> m_fleet;
};

/// Building defences.
class GuardTransaction : public ArmyTransaction {
public:
    explicit GuardTransaction(Guard* guard)
        : m_guard(guard)
    {}

    void setGuard(Guard* guard) { m_guard = guard; }
    Guard* getGuard() const { return m_guard; }
    Guard* getFacility() const override { return m_guard; }

private:
    Ref<Guard> m_guard;
};

} // namespace quarn
