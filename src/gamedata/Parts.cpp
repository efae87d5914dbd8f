#include "gamedata/Parts.h"

#include <algorithm>
#include <array>

namespace quarn::gamedata {

namespace {

constexpr std::array RatioByGrade = {90, 80, 70, 60, 0};

// clang-format off
/// The lowest grade of each chain. Its higher grades take the ids that follow, and no shop sells them.
constexpr PartRow ChainHeads[] = {
    {1000}, {1010}, {1020}, {1030},                 // small refit parts
    {2001}, {2006}, {2011}, {2016}, {2021}, {2031}, // large refit parts
    {4000}, {4010}, {4020}, {4030}, {4040},         // parts of civilian ships
    {5000, 1, 100}, {6000, 2, 100},                 // nation cores
    // rare alloys
    {7001, BothShops, 100}, {7006, BothShops, 200}, {7011, BothShops, 300}, {7016, BothShops, 400}, {7021, NoShop, 400},
};

constexpr PartRow Singles[] = {
    // refit blueprints, with the ship and level that need them
    {9001, 1, 10000}, {9002, 2, 10000},    // LightFighter 16
    {9003, 1, 15000},                      // HeavyFighter 11
    {9004, 2, 20000},                      // Cruiser 11
    {9005, 1, 25000},                      // Bomber 11
    {9006, 2, 30000},                      // Cannonship 11
    {9007, 1, 42000}, {9008, 2, 42000},    // Battleship 6
    {9009, 1, 55000}, {9010, 2, 55000},    // Destroyer 6
    {9011, 1, 72000}, {9012, 2, 72000},    // Deathstar 6
    {9013, 1, 20000}, {9014, 2, 20000},    // LightFighter 21
    {9015, 1, 30000},                      // HeavyFighter 16
    {9016, 2, 40000},                      // Cruiser 16
    {9017, 1, 50000},                      // Bomber 16
    {9018, 2, 60000},                      // Cannonship 16
    {9019, 1, 80000}, {9020, 2, 80000},    // Battleship 11
    {9021, 1, 110000}, {9022, 2, 110000},  // Destroyer 11
    {9023, 1, 148000}, {9024, 2, 148000},  // Deathstar 11
    {9025, 2, 50000},                      // ColonyShip 6
    {9026, BothShops, 30000},              // Probe 11
    {9027, 1, 60000},                      // HeavyFighter 21
    {9028, 2, 80000},                      // Cruiser 21
    {9029, 1, 100000},                     // Bomber 21
    // strengthening blueprints
    {10001, BothShops, 2000}, {10002, BothShops, 3000}, {10003, BothShops, 4000},
    {10004, BothShops, 5000}, {10005, BothShops, 6000}, {10006, BothShops, 7000},
    {10007, BothShops, 8000}, {10008, BothShops, 9000}, {10009, BothShops, 2000},
    // materials
    {AttackMaterial}, {HpMaterial}, {30001, BothShops, 50000},
};
// clang-format on

constexpr auto Catalogue = [] {
    std::array<PartRow, std::size(ChainHeads) * RatioByGrade.size() + std::size(Singles)> rows;
    auto* out = rows.data();
    for (const PartRow& head : ChainHeads) {
        const int top = head.id + static_cast<int>(RatioByGrade.size()) - 1;
        for (int id = head.id; const int ratio : RatioByGrade) {
            PartRow row = id == head.id ? head : PartRow{id};
            row.prevID = id > head.id ? id - 1 : NoPart;
            row.nextID = id < top ? id + 1 : NoPart;
            row.ratio = ratio;
            *out++ = row;
            ++id;
        }
    }
    std::ranges::copy(Singles, out);
    return rows;
}();

static_assert(std::ranges::is_sorted(Catalogue, {}, &PartRow::id));

} // namespace

std::span<const PartRow> parts()
{
    return Catalogue;
}

const PartRow* findPart(int id)
{
    const auto found = std::ranges::lower_bound(Catalogue, id, {}, &PartRow::id);
    return found != Catalogue.end() && found->id == id ? &*found : nullptr;
}

} // namespace quarn::gamedata
