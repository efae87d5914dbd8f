/*
 * Carries the findings of a probe mission as plain values: resource amounts, four sightings and
 * the probes that were sent. The setters store what they get without checks and do not depend on
 * one another, so they may be called in any order. Readers must tell a sighting that is absent
 * from one that is present but empty.
 */
#pragma once

#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "game/model/core/report/Report.h"

#include <optional>
#include <vector>

namespace quarn {

/// What probes saw at a planet.
class DetectReport : public Report {
public:
    /// Indexed by type id; none when the probes did not get that far.
    template<class T>
    using Sighting = std::optional<std::vector<Ref<T>>>;

    using Report::Report;

    void setMetal(double metal) { m_metal = metal; }
    double getMetal() const { return m_metal; }
    void setCrystal(double crystal) { m_crystal = crystal; }
    double getCrystal() const { return m_crystal; }
    void setHH(double hh) { m_hh = hh; }
    double getHH() const { return m_hh; }
    void setElectricity(double electricity) { m_electricity = electricity; }
    double getElectricity() const { return m_electricity; }
    void setPeople(double people) { m_people = people; }
    double getPeople() const { return m_people; }

    // Passing std::nullopt takes back an earlier sighting.
    void setBuildingList(Sighting<Building> buildingList) { m_buildingList = std::move(buildingList); }
    const Sighting<Building>& getBuildingList() const { return m_buildingList; }
    void setTechList(Sighting<Tech> techList) { m_techList = std::move(techList); }
    const Sighting<Tech>& getTechList() const { return m_techList; }
    void setFleetList(Sighting<Fleet> fleetList) { m_fleetList = std::move(fleetList); }
    const Sighting<Fleet>& getFleetList() const { return m_fleetList; }
    void setGuardList(Sighting<Guard> guardList) { m_guardList = std::move(guardList); }
    const Sighting<Guard>& getGuardList() const { return m_guardList; }

    /// The probes that were sent, and how many of them were lost.
    void setSendFleet(Fleet* fleet, double lostAmount = 0)
    {
        m_sendFleet = fleet;
        // Written on each call, so naming the fleet alone sets an earlier loss back to 0.
        m_lostAmount = lostAmount;
    }
    // Null until a fleet has been set. The report's own reference keeps the fleet alive, so a
    // caller that outlives the report needs its own.
    Fleet* getSendFleet() const { return m_sendFleet; }
    double getLostAmount() const { return m_lostAmount; }

private:
    // An amount that was never set reads as 0, just like a planet with none; only the sightings
    // can express not seen.
    double m_metal = 0;
    double m_crystal = 0;
    double m_hh = 0;
    double m_electricity = 0;
    double m_people = 0;
    Sighting<Building> m_buildingList;
    Sighting<Tech> m_techList;
    Sighting<Fleet> m_fleetList;
    Sighting<Guard> m_guardList;
    Ref<Fleet> m_sendFleet;
    double m_lostAmount = 0;
};

} // namespace quarn
