#pragma once

#include "game/view/Screen.h"

namespace quarn {

class Icon;

/// The commander's card: portrait, level, legion, rank and the three balances.
class PlayerInfo : public Screen {
public:
    PlayerInfo();
    ~PlayerInfo() override;

    void onOpen(const Notification&) override { show(); }

private:
    void show();

    Ref<Icon> m_portrait;
    double m_fullBarWidth;
};

} // namespace quarn
