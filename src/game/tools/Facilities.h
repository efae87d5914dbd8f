#pragma once

#include "game/model/core/facility/Facility.h"

// What screens do alike with a building, a technology, a ship or a defence.

namespace quarn {

/// Sends the notification that opens its detail screen. Does nothing for null.
void openDetailOf(Facility* facility, std::string_view type = {});

/// The path of its picture in a size folder; empty for null.
std::string iconPathOf(const Facility* facility, std::string_view size);

} // namespace quarn
