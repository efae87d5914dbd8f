#pragma once

#include "game/view/common/PlayerListPage.h"

namespace quarn {

/// The applications to join the legion, for its officers to judge.
class Check : public PlayerListPage {
public:
    explicit Check(DisplayObject* view);
};

} // namespace quarn
