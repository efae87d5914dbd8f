#include "game/ScreenRoutes.h"

#include "game/sdk/ISDK.h"
#include "game/view/recharge/RechargeMediator.h"

// Construction

// Planets and the commander

// Markets

// Fleets and the galaxy

// Reports and the nebula war

// The workshop

// Legions

// Mail, friends, chat and rankings

// Tasks

namespace quarn {

std::vector<ScreenRoute> screenRoutes()
{
    return {
        {Constants::DO_LOGIN, Constants::SDK->getLoginClass()},
        {Constants::DO_RECHARGE, mediatorClass<RechargeMediator>()},

        // Construction

        // Planets and the commander

        // Markets

        // Fleets and the galaxy

        // Reports and the nebula war

        // The workshop

        // Legions

        // Mail, friends, chat and rankings

        // Tasks
    };
}

} // namespace quarn
