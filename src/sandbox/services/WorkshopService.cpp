// The bag, and what is made of its parts.

#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Names.h"
#include "sandbox/rules/Units.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

/// What the better chance costs, for the whole batch.
constexpr Count CarePrice = 200;
// The limit is for attack and hit points together: 60 and 39 leave no further attempt.
constexpr int MaxStrengthening = 99;

/// A cell's id is its index plus one.
BagCell& cellOf(Call& call, int index)
{
    // The reference returned points into the vector and must not be kept while the bag grows.
    std::vector<BagCell>& bag = call.me().bag;
    return bag[static_cast<std::size_t>(call.number(index, 1, std::ssize(bag)) - 1)];
}

Value listBag(Call& call)
{
    Value rows = Value::list();
    for (const BagCell& cell : call.me().bag) {
        // The row is added after its id is worked out, so the first cell gets 1, as cellOf()
        // expects.
        rows.push(Value::record({{"bag_id", rows.size() + 1},
                                 {"item_id", cell.part},
                                 {"item_num", cell.count},
                                 {"item_flag", int{!cell.isLocked}}}));
    }
    return rows;
}

Value unlockCell(Call& call)
{
    // Checked before the cores are spent, so that an open cell is not paid for again.
    require(cellOf(call, 1).isLocked, "这个格子已经开启！");
    spendCores(call.me(), nextCellPrice(call.me()));
    // A default cell is both unlocked and empty.
    cellOf(call, 1) = {};
    return true;
}

Value emptyCell(Call& call)
{
    // The reset below also clears the lock. Without this check, a locked cell with no part in it
    // could be opened for nothing.
    require(cellOf(call, 1).part != 0, "这个格子里没有零件！");
    cellOf(call, 1) = {};
    return true;
}

/// Turns parts into another grade, so many for one, each attempt by its own roll.
Value regrade(Call& call, int PartRow::*result, Count perResult, Deed deed, std::string_view verb)
{
    // `result` selects the grade to make, nextID or prevID. Whole attempts only are taken: 7 parts
    // at two for one make 3 attempts, use up 6 and leave 1 in the bag.
    Commander& me = call.me();
    const PartRow& part = required(findPart(call.integer(1)), "没有这种零件！");
    const bool isPaid = call[2].flag();
    const Count attempts = call.amount(3) / perResult;
    require(part.*result != NoPart, concat("这种零件不能", verb, "！"));
    require(attempts > 0, concat("零件数量不足，无法", verb, "！"));
    takeParts(me, part.id, attempts * perResult);
    spendCores(me, isPaid ? CarePrice : 0);

    Count made = 0;
    // A paid batch succeeds throughout and, as the roll is skipped, leaves the dice untouched.
    for (Count attempt = 0; attempt < attempts; ++attempt)
        made += isPaid || call.world.dice.chance(part.ratio);
    // Total failure is returned as text and not thrown as a refusal, since the parts have been
    // used.
    if (made == 0)
        return concat(verb, "失败，损失", partName(part.id), ' ', attempts * perResult, " 个。");
    addParts(me, part.*result, made);
    recordDeed(call.world, me, deed, part.*result, made);
    return concat(verb, "成功 ", made, " 次，失败 ", attempts - made, " 次，获得", partName(part.*result), ' ', made,
                  " 个。");
}

Value compose(Call& call)
{
    return regrade(call, &PartRow::nextID, 2, Deed::Composed, "合成");
}

Value downgrade(Call& call)
{
    return regrade(call, &PartRow::prevID, 1, Deed::Downgraded, "降级");
}

Value refit(Call& call)
{
    Commander& me = call.me();
    const Unit unit = unitOf(call.armyKind(2), call.integer(1));
    // Creates a blank entry at level 0 for a unit not refitted before. The writes below go
    // straight into the map.
    Refit& state = me.refits[unit];
    const LevelRow& next =
        required(findLevel(kindOf(unit), idOf(unit), state.level + 1, call.integer(3)), "无法继续改造！");
    // The first refit settles the nation, and later levels must belong to the same one.
    require(state.nation == NoNation || next.nation == state.nation, "不能改投另一个势力！");
    for (const PartCount& parts : next.refit)
        takeParts(me, parts.id, parts.count);
    state.level = next.level;
    state.nation = next.nation;
    recordDeed(call.world, me, Deed::Refitted, unit);
    return true;
}

/// Certain up to a bonus of 20, then ten points less for every ten more, down to 20.
int strengtheningChance(int bonus, bool isPaid)
{
    // Bonus 20 gives 9 / 10 * 10 = 0 off, so 100; bonus 21 gives 90, and so does 30; 31 gives 80.
    // The paid 20 is added after the clamp, so the lowest paid chance is 40, and 120 simply always
    // succeeds.
    return std::clamp(100 - (bonus - 11) / 10 * 10, 20, 100) + (isPaid ? 20 : 0);
}

Value strengthen(Call& call)
{
    Commander& me = call.me();
    const Unit unit = unitOf(call.armyKind(2), call.integer(1));
    const auto stat = static_cast<std::size_t>(call.number(3, 0, 1));
    const bool isPaid = call[4].flag();
    const auto& costs = rowOf(unit).strengthening;
    Refit& state = me.refits[unit];
    require(!costs.empty() && state.attackAdd + state.hpAdd < MaxStrengthening, "无法继续强化！");
    // The first entry is used for both stats, the second only for attack and the third only for
    // hit points, so a list that is not empty needs three.
    for (const PartCount& parts : {costs[0], costs[1 + stat]})
        takeParts(me, parts.id, parts.count);
    spendCores(me, isPaid ? CarePrice : 0);

    // Refers to the stored bonus, so the increment below is the lasting change.
    int& bonus = stat == 0 ? state.attackAdd : state.hpAdd;
    // No refusal: the attempt has been made and stays paid for.
    if (!call.world.dice.chance(strengtheningChance(bonus, isPaid)))
        return "强化失败，材料已经消耗。";
    ++bonus;
    recordDeed(call.world, me, Deed::Strengthened, unit);
    return true;
}

constexpr Method Table[] = {
    {"propService.getUserItem", listBag, Method::Query},        {"propService.addItemBag", unlockCell, Method::Command},
    {"propService.delUserItem", emptyCell, Method::Command},    {"propService.updateItem", compose, Method::Command},
    {"propService.decomposeItem", downgrade, Method::Command},  {"propService.updateFleet", refit, Method::Command},
    {"propService.strengthFleet", strengthen, Method::Command},
};

} // namespace

Methods workshopMethods()
{
    return Table;
}

} // namespace quarn::sandbox
