#pragma once

#include "game/view/task/guide/MenuGuider.h"

namespace quarn {

/// Leads through the nebula map to raiding a pirate lair.
class NebulaGuider : public MenuGuider {
public:
    NebulaGuider();

private:
    void showScreen() override;
    void _onDispatch();
};

} // namespace quarn
