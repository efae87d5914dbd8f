#pragma once

#include "sandbox/world/World.h"

#include <optional>

namespace quarn::sandbox {

std::string worldToJson(const World& world);

/// None for a text that is not a whole world of this format.
std::optional<World> worldFromJson(std::string_view text);

} // namespace quarn::sandbox
