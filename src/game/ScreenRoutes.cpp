#include "game/ScreenRoutes.h"

#include "game/sdk/ISDK.h"
#include "game/view/recharge/RechargeMediator.h"

// Construction
#include "game/view/build/ArmyDetail.h"
#include "game/view/build/BuildDetail.h"
#include "game/view/build/China.h"
#include "game/view/build/Speed.h"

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
        {Constants::DO_BUILDDETAIL, mediatorClass<BuildDetail>()},
        {Constants::DO_ARMYDETAIL, mediatorClass<ArmyDetail>()},
        {Constants::DO_SPEED, mediatorClass<Speed>()},
        {Constants::DO_CHINA, mediatorClass<China>()},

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
