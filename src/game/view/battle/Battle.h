#pragma once

#include "game/view/Screen.h"
#include "game/view/battle/TargetFields.h"

namespace quarn {

class BattleTransaction;
class CargoPanel;
class CheckBox;
class ComboBox;
class UnitPicker;

/// Sends a fleet of the current planet on a mission in the galaxy. It only estimates: the server decides and charges.
class Battle : public Screen {
public:
    /// The price of the cut in flight time, in star cores.
    static constexpr double NEEDMONEY = 200;

    Battle();
    ~Battle() override;

    /// The type is the mission's letter; the body is the target `Star`, or the `BattleTransaction` to join.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override;

private:
    void resetControls();
    /// Begins a new mission of the entry of that index, without a target.
    void setUp(int kind);
    void showKind(int kind);
    void showCargoControls(bool visible);
    void aimAt(const Location& target);
    void estimate();
    bool isTargetAllowed() const;

    void _onKindPicked();
    void _onTargetEdited();
    void _onPlanetPicked();
    void _onUnitsChanged();
    void _onSend();
    void _onSent();

    Ref<ComboBox> m_battleTypeCbo;
    Ref<ComboBox> m_endLocCbo;
    Ref<ComboBox> m_speedPercentCbo;
    Ref<CheckBox> m_timeCut;
    TargetFields m_target;
    Ref<UnitPicker> m_units;
    Ref<CargoPanel> m_cargo;

    int m_kind = 0;
    Ref<BattleTransaction> m_mission;
};

} // namespace quarn
