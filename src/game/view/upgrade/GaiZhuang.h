#pragma once

#include "game/view/upgrade/NationArmyCell.h"
#include "game/view/upgrade/UnitPage.h"

namespace quarn {

class DataEvent;

/// The refit page: raises the unit by one level, paid in parts. Where the level table branches, the player picks a
/// nation.
class GaiZhuang : public UnitPage {
public:
    explicit GaiZhuang(MovieClip* mc);

private:
    void paintOffer() override;
    std::vector<ArmyLevel*> candidates() const;
    void compareWith(const ArmyLevel& target);

    void _onNation(DataEvent& event);
    void _onUpgrade();
    void _onUpgraded();

    std::array<Ref<NationArmyCell>, 2> m_targets;
    Ref<Button> m_upgradeBtn;
};

} // namespace quarn
