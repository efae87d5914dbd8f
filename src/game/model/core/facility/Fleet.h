#pragma once

#include "game/model/core/facility/Army.h"

namespace quarn {

/// A type of ship.
class Fleet : public Army {
public:
    static constexpr int TYPEID = static_cast<int>(gamedata::ArmyKind::Fleet);

    using enum gamedata::FleetID;

    /// A fresh copy; null for an id outside the catalogue.
    static Ref<Fleet> getFleetByID(int id);
    /// The masters themselves, by id.
    static std::vector<Ref<Fleet>> getFleetList() { return masters(); }

    Fleet(int id, std::string_view ename)
        : Army(gamedata::ArmyKind::Fleet, id, ename)
    {}

    /// The same type at level 0, with nothing else.
    Ref<Fleet> clone() const { return make<Fleet>(getID(), getEName()); }

private:
    static const std::vector<Ref<Fleet>>& masters();
};

} // namespace quarn
