#pragma once

#include "game/view/task/guide/MenuGuider.h"

namespace quarn {

/// Leads to claiming the first gift pack.
class LibaoGuider : public MenuGuider {
public:
    LibaoGuider();

private:
    void showScreen() override;
};

} // namespace quarn
