/*
 * Stores parts in a row of cells, where part 0 marks an empty one; new parts join the cell of
 * their own id or take the first free unlocked one.
 */
#include "sandbox/rules/Bag.h"

#include "runtime/core/Numbers.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t OpenCells = 40;
constexpr std::size_t LockedCells = 20;

} // namespace

std::vector<BagCell> emptyBag()
{
    std::vector<BagCell> bag(OpenCells);
    bag.resize(OpenCells + LockedCells, {.isLocked = true});
    return bag;
}

// A count of 0 succeeds even in a full bag. Adding to the old count also works for a free cell,
// because `takeParts` resets an emptied one.
bool tryAddParts(Commander& commander, int part, Count count)
{
    if (count == 0)
        return true;
    BagCell* cell = findBy(commander.bag, &BagCell::part, part);
    for (BagCell& other : commander.bag) {
        if (!cell && !other.isLocked && other.part == 0)
            cell = &other;
    }
    if (cell)
        *cell = {.part = part, .count = cell->count + count};
    return cell;
}

void addParts(Commander& commander, int part, Count count)
{
    require(tryAddParts(commander, part, count), "零件仓库已满，请先清理或扩充仓库！");
}

void takeParts(Commander& commander, int part, Count count)
{
    BagCell* cell = findBy(commander.bag, &BagCell::part, part);
    require(cell && count <= cell->count, "没有足够的零件！");
    cell->count -= count;
    if (cell->count == 0)
        *cell = {};
}

// With none bought the formula gives 0, raised to 1; one bought gives 4 * 1.2 = 4.8, so 5; two
// give 7 * 2.4 = 16.8, so 17; twenty give 1464, cut to 500.
Count nextCellPrice(const Commander& commander)
{
    const double bought =
        LockedCells - static_cast<double>(std::ranges::count(commander.bag, true, &BagCell::isLocked));
    return std::clamp<Count>(toInt64(roundHalfUp((1 + 3 * bought) * (1.2 * bought))), 1, 500);
}

} // namespace quarn::sandbox
