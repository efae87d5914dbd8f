#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/DataList.h"
#include "framework/utils/DataEvent.h"
#include "game/view/battle/BattleUtils.h"

namespace quarn {

/// Chooses the units of a mission, over a screen's parts "fleetList", "fleetMaxBtn" and "noUnitsHint".
class UnitPicker : public Object {
public:
    /// `onChanged` runs after the player has changed the mission's units.
    UnitPicker(Sprite& screen, Callback<> onChanged);

    /// Lists what the mission may carry, with nothing chosen.
    void offerFor(BattleTransaction* mission);
    Button* getMaxButton() const { return m_maxBtn; }

private:
    void _onArmyChanged(const DataEvent& event);
    void _onMax();

    Ref<DataList> m_list;
    Ref<Button> m_maxBtn;
    Ref<DisplayObject> m_noUnitsHint;
    Callback<> m_onChanged;

    Ref<BattleTransaction> m_mission;
    BattleUtils::Units m_units;
};

} // namespace quarn
