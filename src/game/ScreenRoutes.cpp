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
#include "game/view/battle/Battle.h"
#include "game/view/battle/BattleSense.h"
#include "game/view/battle/NebulaBattle.h"
#include "game/view/event/EventDetail.h"
#include "game/view/event/EventList.h"
#include "game/view/map/Map.h"
#include "game/view/map/MapDetail.h"
#include "game/view/map/NotePosition.h"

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
        {Constants::DO_MAP, mediatorClass<Map>()},
        {Constants::DO_MAPDETAIL, mediatorClass<MapDetail>()},
        {Constants::DO_POSITION, mediatorClass<NotePosition>()},
        {Constants::DO_BATTLE, mediatorClass<Battle>()},
        {Constants::DO_SENSE, mediatorClass<BattleSense>()},
        {Constants::DO_NEBULABATTLE, mediatorClass<NebulaBattle>()},
        {Constants::DO_EVENT, mediatorClass<EventList>()},
        {Constants::DO_EVENTDETAIL, mediatorClass<EventDetail>()},

        // Reports and the nebula war

        // The workshop

        // Legions

        // Mail, friends, chat and rankings

        // Tasks
    };
}

} // namespace quarn
