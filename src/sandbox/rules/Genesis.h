#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

/// Where the neighbours' systems begin, in galaxy 1.
inline constexpr int FirstSystem = 100;

/// A world of neighbours, with their legions, offers, talk and wars, and without any player.
World createWorld(Time now, std::uint64_t seed);

} // namespace quarn::sandbox
