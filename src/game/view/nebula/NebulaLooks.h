#pragma once

#include <string>

// What the screens of the nebula war show alike.

namespace quarn {

class BasicObject;
class MovieClip;
class Nation;
class Nebula;

/// Stands for whatever the server did not name.
inline constexpr const char* Unnamed = "--";

/// The record's name, or `Unnamed` for null.
std::string nameOrDashes(const BasicObject* record);

/// Puts a clip of the kit's `<nation-emblem>` on a nation, the pirates or, for null, nobody.
void showNation(MovieClip* emblem, const Nation* nation);

/// Puts a clip of `<nebula-picture>` or `<lair-picture>` on the picture of that place; null shows the first.
void showNebulaPicture(MovieClip* picture, const Nebula* nebula);

/// Colours a clip of `<nebula-state>` by the nebula's state.
void showStateColor(MovieClip* chip, const Nebula& nebula);

} // namespace quarn
