#pragma once

#include "game/model/core/facility/Army.h"

namespace quarn {

/// A type of defence.
class Guard : public Army {
public:
    static constexpr int TYPEID = static_cast<int>(gamedata::ArmyKind::Guard);
    /// Basic and advanced defences.
    static constexpr int TYPE_JICHU = 0;
    static constexpr int TYPE_GAOJI = 1;

    using enum gamedata::GuardID;

    /// A fresh copy; null for an id outside the catalogue.
    static Ref<Guard> getGuardByID(int id);
    /// The masters themselves, by id.
    static std::vector<Ref<Guard>> getGuardList() { return masters(); }

    Guard(int id, std::string_view ename)
        : Army(gamedata::ArmyKind::Guard, id, ename)
    {}

    /// The same type at level 0, with nothing else.
    Ref<Guard> clone() const { return make<Guard>(getID(), getEName()); }

private:
    static const std::vector<Ref<Guard>>& masters();
};

} // namespace quarn
