#pragma once

#include <string>

// How the reports write a unit's figures.

namespace quarn {

class Army;
class MovieClip;
class TextField;

/// Shows the unit's level on a clip of the kit's `<unit-level>`, and its strengthening as "+3%".
void showUnitMarks(const Army& army, MovieClip* level, TextField* attackAdd, TextField* hpAdd);

/// "-5", but "0" for no loss.
std::string lossText(double lost);

} // namespace quarn
