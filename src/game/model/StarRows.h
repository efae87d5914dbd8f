#pragma once

#include "game/model/StarProxy.h"

// Reads the planets that the server lists: on the maps, among the bookmarks and in the commander's overview.

namespace quarn {

void readMoonAndRelic(Star& star, const Value& row);

/// The eight positions of a system, with an empty planet wherever no row stands.
std::vector<Ref<Star>> readSystem(const Value& answer, int x, int y);
SpaceMap readSpaceMap(const Value& answer);
Ref<Star> readBookmark(const Value& row);
Ref<Star> readStarDetail(const Value& row);

} // namespace quarn
