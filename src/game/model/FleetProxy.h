/*
 * Declares the ship side of the army logic: the notification names that its constructor hands to
 * `ArmyProxy`, and access to the ship entries.
 */
#pragma once

#include "game/model/ArmyProxy.h"
#include "game/model/core/facility/Fleet.h"

namespace quarn {

/// The ships of the current planet.
class FleetProxy : public ArmyProxy {
public:
    /// `Fleet`
    static constexpr std::string_view GETINFOCOMPLETED = "com.vorn.quarn.model.FleetProxy.getInfoCompleted";
    static constexpr std::string_view GETINFOFAILED = "com.vorn.quarn.model.FleetProxy.getInfoFailed";

    static constexpr std::string_view UPGRADESUCCESS = "com.vorn.quarn.model.FleetProxy.upgradeSuccess";
    static constexpr std::string_view UPGRADEFAILED = "com.vorn.quarn.model.FleetProxy.upgradeFailed";

    static constexpr std::string_view QIANGHUASUCCESS = "com.vorn.quarn.model.FleetProxy.qianghuaSuccess";
    static constexpr std::string_view QIANGHUAFAILED = "com.vorn.quarn.model.FleetProxy.qianghuaFailed";

    FleetProxy();

    /// The live entry; null for an unknown id.
    Fleet* getFleetByID(int id) const;
    // The vector is the caller's own copy, but its refs point to the shared entries, so a change
    // to a ship is seen everywhere.
    std::vector<Ref<Fleet>> getFleetList() const { return Fleet::getFleetList(); }

private:
    // Lets the base class reach a ship by id without knowing the `Fleet` type.
    Army* getArmyByID(int id) const override { return getFleetByID(id); }
};

} // namespace quarn
