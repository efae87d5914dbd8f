#pragma once

#include "framework/easymvc/Mediator.h"

namespace quarn {

/// A screen, and the notification that opens it.
struct ScreenRoute {
    std::string_view notification;
    MediatorClass screen;
};

/// Every screen of the game. The edition must be set, since it chooses the login screen.
std::vector<ScreenRoute> screenRoutes();

} // namespace quarn
