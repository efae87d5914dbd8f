#pragma once

#include <array>
#include <string_view>

namespace quarn {

class Sprite;

/// How layouts name the parts that belong to metal, crystal and nuclear energy, by resource id.
inline constexpr std::array<std::string_view, 3> StockParts = {"metal", "crystal", "hh"};

/// Writes the current planet's stocks into a clip's "metalTxt", "crystalTxt" and "hhTxt".
void showStocks(const Sprite& clip);

} // namespace quarn
