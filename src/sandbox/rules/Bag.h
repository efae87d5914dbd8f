#pragma once

#include "sandbox/world/World.h"

// A commander's bag. All parts of one id lie in one cell.

namespace quarn::sandbox {

std::vector<BagCell> emptyBag();

/// False, with nothing added, when no cell is free.
bool tryAddParts(Commander& commander, int part, Count count);
/// These refuse when no cell is free, or the parts are too few.
void addParts(Commander& commander, int part, Count count);
void takeParts(Commander& commander, int part, Count count);

/// The price of unlocking one more cell, in star cores.
Count nextCellPrice(const Commander& commander);

} // namespace quarn::sandbox
