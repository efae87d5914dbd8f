#pragma once

#include "game/model/LeveledProxy.h"
#include "game/model/core/facility/Building.h"

namespace quarn {

/// The buildings of the current planet. The entries last for the run; each snapshot writes them in place.
class BuildingProxy : public LeveledProxy {
public:
    /// `Building`
    static constexpr std::string_view GETINFOCOMPLETED = "com.vorn.quarn.model.BuildingProxy.getInfoCompleted";
    static constexpr std::string_view GETINFOFAILED = "com.vorn.quarn.model.BuildingProxy.getInfoFailed";

    static constexpr std::string_view DESTROYSUCCESS = "com.vorn.quarn.model.BuildingProxy.destroySuccess";
    static constexpr std::string_view DESTROYFAILED = "com.vorn.quarn.model.BuildingProxy.destroyFailed";

    void doLogin(const Value& snapshot);

    /// The live entry; null for an unknown id.
    Building* getBuildingByID(int id) const;
    std::vector<Ref<Building>> getBuildingList() const { return Building::getBuildingList(); }

    /// Loads the table of its coming levels into the building.
    void getInfo(Building* building);
    void doDestroyBuild(const Building* building);
};

} // namespace quarn
