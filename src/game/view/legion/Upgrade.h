#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

/// What the legion's next level brings and needs. An officer raises it when the legion has the medals.
class Upgrade : public ClipMediator {
public:
    explicit Upgrade(DisplayObject* view);

    void onOpen(const Notification& = {}) override;

private:
    void _onFigures(const Notification& answer);
    void _onUpgrade();

    Ref<Button> m_upgradeBtn;
};

} // namespace quarn
