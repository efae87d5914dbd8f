#include "game/view/common/Planets.h"

#include "game/model/core/Star.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

void showPlanet(MovieClip* icon, const Star* star)
{
    icon->gotoAndStop(star ? toInt(star->getPicID() + 2.0) : 1);
}

} // namespace quarn
