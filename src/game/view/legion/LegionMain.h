#pragma once

#include "game/view/Screen.h"
#include "game/view/common/TabPages.h"

namespace quarn {

/// The frame around the seven pages of the commander's own legion. It always opens on the overview.
class LegionMain : public Screen {
public:
    LegionMain();

    void onOpen(const Notification&) override;

private:
    Ref<TabPages> m_pages;
};

} // namespace quarn
