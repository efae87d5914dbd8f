#pragma once

#include "game/view/Screen.h"

namespace quarn {

class ComboBox;

/// The hub of the current planet: its figures, the switch to another planet, and the way to every planet action.
class StarDetailInfo : public Screen {
public:
    StarDetailInfo();
    ~StarDetailInfo() override;

    void onOpen(const Notification&) override { setMediorValue(); }

private:
    void setMediorValue();
    void setStarData();

    void _onPick();
    void _onSwitched();
    void _onReloadFailed(const Notification& failure);

    Ref<ComboBox> m_switcher;
    bool m_isSwitching = false;
};

} // namespace quarn
