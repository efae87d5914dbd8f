/*
 * Maps a planet to its picture frame and its chooser caption, with a fallback for no planet.
 */
#include "game/view/common/Planets.h"

#include "framework/utils/Any.h"
#include "game/model/core/Star.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

void showPlanet(MovieClip* icon, const Star* star)
{
    // Frame 1 is the empty slot, so picture 0 is on frame 2.
    icon->gotoAndStop(star ? toInt(star->getPicID() + 2.0) : 1);
}

std::string planetCaption(const Any& choice)
{
    const Star* star = choice.as<Star>();
    return star ? concat(star->getName(), '[', star->getLocation().format(), ']') : "";
}

} // namespace quarn
