#pragma once

#include "game/model/core/facility/LeveledFacility.h"

namespace quarn {

/// A type of building.
class Building : public LeveledFacility {
public:
    using enum gamedata::BuildingID;

    /// A fresh copy; null for an id outside the catalogue.
    static Ref<Building> getBuildingByID(int id);
    /// The masters themselves, by id.
    static std::vector<Ref<Building>> getBuildingList() { return masters(); }

    using LeveledFacility::LeveledFacility;

    void setCanDismantle(bool canDismantle) { m_canDismantle = canDismantle; }
    bool isCanDismantle() const { return m_canDismantle; }

    /// The same type at level 0.
    Ref<Building> clone() const;

private:
    static const std::vector<Ref<Building>>& masters();

    bool m_canDismantle = true;
};

} // namespace quarn
