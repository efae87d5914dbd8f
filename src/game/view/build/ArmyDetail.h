#pragma once

#include "game/view/Screen.h"
#include "game/view/build/NeedsPanel.h"

namespace quarn {

class Army;
struct ArmyInfo;
class IntAmountInput;
class LoadIcon;

/// One type of ship or defence: its figures, what a unit needs, and the order for a number of them.
class ArmyDetail : public Screen {
public:
    ArmyDetail();
    ~ArmyDetail() override;

    /// The body is the catalogue's own `Fleet` or `Guard`, which every reload updates in place.
    void onOpen(const Notification& notification) override;

private:
    void show();
    void showFigures(const std::optional<ArmyInfo>& figures);

    void _onFigures();
    void _onBuild();

    Ref<LoadIcon> m_icon;
    NeedsPanel m_needs;
    Ref<IntAmountInput> m_amountInput;
    Ref<Button> m_buildBtn;
    Ref<Button> m_updateBtn;

    Ref<Army> m_army;
};

} // namespace quarn
