#pragma once

#include "game/view/task/guide/MenuGuider.h"

namespace quarn {

/// Points at the menu's daily tasks once the tutorial is over. It starts when it is made and holds itself, also across
/// a logout, until they are opened.
class MainTaskGuider final : public MenuGuider {
public:
    MainTaskGuider();

private:
    void showScreen() override;

    Ref<MainTaskGuider> m_self;
};

} // namespace quarn
