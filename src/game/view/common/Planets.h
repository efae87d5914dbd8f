#pragma once

#include <string>

namespace quarn {

class Any;
class MovieClip;
class Star;

/// Puts a clip of the kit's `<planet>` on a planet's picture, or for null on the empty slot.
void showPlanet(MovieClip* icon, const Star* star);

/// "name[x:y:z]", for a chooser of planets.
std::string planetCaption(const Any& choice);

} // namespace quarn
