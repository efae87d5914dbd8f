#pragma once

#include "game/model/core/facility/Facility.h"

namespace quarn {

/// The tabs of the facility console, by their index.
enum class ConsoleTab { Buildings, Techs, Ships, Defences };

inline constexpr int ConsoleCellsPerPage = 4;

/// The live facilities of a tab, in the order in which the console shows them and the tutorial finds them.
std::vector<Ref<Facility>> consoleOrder(ConsoleTab tab);

} // namespace quarn
