#pragma once

#include "sandbox/world/Planet.h"

// The words that the server writes itself. Parts and ships are called what the client's texts call them.

namespace quarn::sandbox {

std::string partName(int part);
/// Of the ship before any refit.
std::string shipName(Unit ship);

/// What a player wrote, made safe to stand in rich text.
std::string escaped(std::string_view text);

} // namespace quarn::sandbox
