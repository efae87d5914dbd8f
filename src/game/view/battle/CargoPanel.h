#pragma once

#include "framework/easyui/IntAmountInput.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

class Assets;
class BattleTransaction;

/// Loads a fleet with the current planet's resources. Together they never exceed the capacity.
class CargoPanel : public Object {
public:
    /// Over a "Battle_LoadAmountMC", which it hides.
    explicit CargoPanel(MovieClip* panel);

    void open() { m_panel->setVisible(true); }
    /// Unloads everything.
    void reset(double capacity);
    void loadInto(BattleTransaction& mission) const;

private:
    struct Hold {
        const Assets* stock;
        Ref<IntAmountInput> input;
        Ref<TextField> limitTxt;
    };

    void addHold(std::string_view name, const Assets* stock);
    void limit(const Hold& hold) const;
    void limitAllBut(const Assets* changed) const;

    Ref<MovieClip> m_panel;
    /// Metal, crystal, nuclear energy.
    std::vector<Hold> m_holds;
    double m_capacity = 0;
};

} // namespace quarn
