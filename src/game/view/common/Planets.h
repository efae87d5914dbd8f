#pragma once

namespace quarn {

class MovieClip;
class Star;

/// Puts a clip of the kit's `<planet>` on a planet's picture, or for null on the empty slot.
void showPlanet(MovieClip* icon, const Star* star);

} // namespace quarn
