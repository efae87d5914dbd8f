/*
 * Fits the guards into the army proxy: the base gets the notification names through the
 * constructor and reaches single guards through getArmyByID.
 */
#pragma once

#include "game/model/ArmyProxy.h"
#include "game/model/core/facility/Guard.h"

namespace quarn {

/// The defences of the current planet.
class GuardProxy : public ArmyProxy {
public:
    /// `Guard`
    static constexpr std::string_view GETINFOCOMPLETED = "com.vorn.quarn.model.GuardProxy.getInfoCompleted";
    static constexpr std::string_view GETINFOFAILED = "com.vorn.quarn.model.GuardProxy.getInfoFailed";

    static constexpr std::string_view UPGRADESUCCESS = "com.vorn.quarn.model.GuardProxy.upgradeSuccess";
    static constexpr std::string_view UPGRADEFAILED = "com.vorn.quarn.model.GuardProxy.upgradeFailed";

    static constexpr std::string_view QIANGHUASUCCESS = "com.vorn.quarn.model.GuardProxy.qianghuaSuccess";
    static constexpr std::string_view QIANGHUAFAILED = "com.vorn.quarn.model.GuardProxy.qianghuaFailed";

    GuardProxy();

    /// The live entry; null for an unknown id.
    Guard* getGuardByID(int id) const;
    // Returns a vector of references by value, so changing the vector leaves Guard's list alone,
    // while changing a guard in it changes the shared object.
    std::vector<Ref<Guard>> getGuardList() const { return Guard::getGuardList(); }

private:
    // Lets the base class work on a guard as an Army; an unknown id comes through as null.
    Army* getArmyByID(int id) const override { return getGuardByID(id); }
};

} // namespace quarn
