/*
 * Picks the frames by which clips show a nation, a place or a state.
 */
#include "game/view/nebula/NebulaLooks.h"

#include "game/model/core/Nebula.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

void showNation(MovieClip* emblem, const Nation* nation)
{
    if (!nation)
        emblem->gotoAndStop("nobody");
    else if (nation == Nation::HAIDAO())
        emblem->gotoAndStop("pirates");
    else
        emblem->gotoAndStop(nation->getID());
}

void showNebulaPicture(MovieClip* picture, const Nebula* nebula)
{
    // A y of 2 shows frame 3, as frames count from 1.
    picture->gotoAndStop(nebula ? toInt(nebula->getLocation().getY() + 1.0) : 1);
}

void showStateColor(MovieClip* chip, const Nebula& nebula)
{
    // State ID 0 shows frame 1; no state shows the last frame.
    chip->gotoAndStop(nebula.getState() ? nebula.getState()->getID() + 1 : chip->totalFrames());
}

} // namespace quarn
