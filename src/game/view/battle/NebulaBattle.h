#pragma once

#include "game/view/Screen.h"
#include "game/view/common/NebulaSortie.h"

namespace quarn {

class BattleTransaction;
class CheckBox;
class ComboBox;
class IntAmountInput;
class UnitPicker;

/// Sends a fleet into nebula space: to fight for a nebula, to mine one, or to raid a lair alone or with a friend.
class NebulaBattle : public Screen {
public:
    NebulaBattle();
    ~NebulaBattle() override;

    /// The body is a `NebulaSortie`.
    void onOpen(const Notification& notification) override;

private:
    /// Begins a new mission for the sortie, with no units chosen.
    void setUp();
    void aim();
    bool isRaid() const;
    void showFigures();
    void showPrice();

    void _onSend();
    void _onSent();
    void _onRaidCounts(const Notification& notification);

    Ref<UnitPicker> m_units;
    Ref<ComboBox> m_posCbo;
    Ref<ComboBox> m_duixingCbo;
    Ref<CheckBox> m_buyMedal;
    Ref<IntAmountInput> m_raids;
    Ref<DisplayObject> m_rules;

    NebulaSortie m_sortie;
    Ref<BattleTransaction> m_mission;
};

} // namespace quarn
