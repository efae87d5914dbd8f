#pragma once

#include "game/view/Screen.h"

namespace quarn {

class Tab;

/// The commander's VIP level and its term, above a page for each of the first levels and an overview.
class Vip : public Screen {
public:
    Vip();
    ~Vip() override;

    void onOpen(const Notification&) override;

private:
    void _onVip(const Notification& notification);

    Ref<Tab> m_tab;
};

} // namespace quarn
