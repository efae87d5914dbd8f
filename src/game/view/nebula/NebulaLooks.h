#pragma once

// What the screens of the nebula war show alike.

namespace quarn {

class MovieClip;
class Nation;
class Nebula;

/// Puts a clip of the kit's `<nation-emblem>` on a nation, the pirates or, for null, nobody.
void showNation(MovieClip* emblem, const Nation* nation);

/// Puts a clip of `<nebula-picture>` or `<lair-picture>` on the picture of that place; null shows the first.
void showNebulaPicture(MovieClip* picture, const Nebula* nebula);

/// Colours a clip of `<nebula-state>` by the nebula's state.
void showStateColor(MovieClip* chip, const Nebula& nebula);

} // namespace quarn
