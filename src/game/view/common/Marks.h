#pragma once

#include <string>

// How every screen marks units, ranks and what is missing.

namespace quarn {

class Army;
class BasicObject;
class MovieClip;
class Rank;
class TextField;

/// Puts a clip of the kit's `<unit-level>` on the unit's level.
void showUnitLevel(MovieClip* badge, const Army& army);
/// The same, with the unit's strengthening as "+3%".
void showUnitMarks(const Army& army, MovieClip* badge, TextField* attackAdd, TextField* hpAdd);

/// Puts a clip with a frame for each military rank on that rank; null shows the lowest.
void showRank(MovieClip* badge, const Rank* rank);

/// "-5", but "0" for no loss.
std::string lossText(double lost);
/// The record's name, or "--" for null.
std::string nameOrDashes(const BasicObject* record);

} // namespace quarn
