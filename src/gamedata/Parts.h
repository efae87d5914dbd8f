#pragma once

#include <limits>
#include <span>

/// The catalogue of ship parts and materials.
namespace quarn::gamedata {

inline constexpr int NoPart = -1;
inline constexpr int AttackMaterial = 20001;
inline constexpr int HpMaterial = 20002;

/// Values of `PartRow::nation` besides the nation ids 1 and 2.
inline constexpr int BothShops = 0;
inline constexpr int NoShop = -1;

struct PartCount {
    int id = 0;
    int count = 0;
};

/// Most parts are one of the five grades of a chain: two of a grade compose into one of the next.
struct PartRow {
    int id = 0;
    int nation = NoShop;                                     ///< Whose shop sells it.
    double price = std::numeric_limits<double>::quiet_NaN(); ///< In reputation.
    int prevID = NoPart;
    int nextID = NoPart;
    int ratio = 0; ///< The chance in percent that composing or downgrading it succeeds.

    constexpr bool isSoldBy(int nationID) const { return nation == nationID || nation == BothShops; }
};

/// In ascending order of id.
std::span<const PartRow> parts();

/// Null for an id outside the catalogue.
const PartRow* findPart(int id);

} // namespace quarn::gamedata
