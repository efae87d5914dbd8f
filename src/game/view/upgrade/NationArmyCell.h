#pragma once

#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/core/facility/Army.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// Offers one level to refit to. A tap on an unlocked cell selects it and sends a bubbling `DataEvent` with that level.
class NationArmyCell : public Object {
public:
    static constexpr std::string_view ON_NATION = "__onNation";

    /// At most one of all the cells is selected.
    static inline WeakRef<NationArmyCell> selectedCell;

    explicit NationArmyCell(MovieClip* mc);

    /// Shows the cell, with the unit's present picture.
    void setArmy(const Army* army, ArmyLevel* level);
    ArmyLevel* getArmyLevel() const { return m_armyLevel; }
    /// Hides and unlocks the cell, and clears the selection.
    void reset();

    void setSelected(bool selected);
    void setLock(bool locked) { m_locked = locked; }

private:
    void highlight(bool lit);
    void _onTap();

    Ref<MovieClip> m_clip;
    Ref<LoadIcon> m_icon;
    Ref<ArmyLevel> m_armyLevel;
    bool m_locked = false;
};

} // namespace quarn
