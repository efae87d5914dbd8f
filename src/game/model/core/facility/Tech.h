#pragma once

#include "game/model/core/facility/LeveledFacility.h"

namespace quarn {

/// A technology.
class Tech : public LeveledFacility {
public:
    using enum gamedata::TechID;

    /// A fresh copy; null for an id outside the catalogue.
    static Ref<Tech> getTechByID(int id);
    /// The masters themselves, by id.
    static std::vector<Ref<Tech>> getTechList() { return masters(); }

    using LeveledFacility::LeveledFacility;

    /// The same technology at level 0.
    Ref<Tech> clone() const { return make<Tech>(getID(), getName(), getEName(), getDescription()); }

private:
    static const std::vector<Ref<Tech>>& masters();
};

} // namespace quarn
