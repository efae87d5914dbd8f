/*
 * Settles a battle in one calculation instead of playing out rounds. Each side is reduced to a
 * strength, and the ratio of the two decides the winner, the number of rounds shown and the
 * losses. resolve reads what each party had before and fills in what it has after; the report
 * methods read those results, together with the loot, moon and prizes that the caller sets in
 * between. Parties point to their commanders, who must therefore outlive the fight.
 */
#include "sandbox/rules/Fight.h"

#include "gamedata/Ranks.h"
#include "runtime/core/Numbers.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

// Applies to the metal and crystal in the ships that were lost.
constexpr double RuinShare = 0.3;
/// Sides closer than this fight to a draw.
constexpr double DrawRatio = 0.95;

/// The geometric mean of all firepower and all endurance, so that twice the ships are twice as strong.
double strengthOf(World& world, const std::vector<Party>& side)
{
    // Both sums are multiplied in the end, so a side without any firepower has strength 0, however
    // much it can endure.
    double firepower = 0;
    double endurance = 0;
    for (const Party& party : side) {
        const Commander& commander = *party.commander;
        const auto& techs = commander.techs;
        const Legion* legion = world.findLegion(commander.membership.legion);
        // The bonuses are percentages that are added up, not compounded. The sums stay a hundred
        // times too large, which cancels out because resolve compares the sides by their ratio.
        const int common =
            100 + party.edge + findRank(militaryRank(commander))->bonus + (legion ? legionBonus(legion->level) : 0);
        const int weapons = techs[Tech_laser] + 2 * techs[Tech_weapon] + techs[Tech_plasm];
        for (const auto& [unit, count] : party.before) {
            const LevelRow& figures = figuresOf(commander, unit);
            const Refit refit = refitOf(commander, unit);
            const auto number = static_cast<double>(count);
            // Ten units with attack 50, a common value of 110 and 10 from weapon technologies add
            // 10 * 50 * 120 = 60,000.
            firepower += number * figures.attack * (common + weapons + refit.attackAdd);
            endurance += number * figures.hp * (common + 2 * techs[Tech_armor] + refit.hpAdd);
            // Shields count towards endurance with their own technology, and refits add nothing to
            // them.
            endurance += number * figures.shield * (common + 2 * techs[Tech_shield]);
        }
    }
    return std::sqrt(firepower * endurance);
}

/// Gives the worth of the ships that were lost.
Resources inflict(std::vector<Party>& side, double share)
{
    Resources wrecks;
    for (Party& party : side) {
        party.after.clear();
        for (const auto& [unit, count] : party.before) {
            // Repairs come off before rounding: of 100 units with a share of 0.5 and a repair of
            // 0.1, 45 are lost. Rounding to the nearest lets a single unit survive any share below
            // one half.
            const Count lost = toInt64(roundHalfUp(static_cast<double>(count) * share * (1 - party.repair)));
            addUnits(party.after, {{unit, count - lost}});
            // Lost defences leave no wrecks.
            if (isShip(unit))
                wrecks += worthOf({{unit, lost}});
        }
    }
    return wrecks;
}

std::string unitText(const Party& party, const Units& counts)
{
    std::vector<std::string> entries;
    // Goes through the units from before the fight, so a type that was wiped out keeps its entry
    // in the text for afterwards.
    for (const auto& [unit, before] : party.before) {
        entries.push_back(concat(isShip(unit) ? 'f' : 'g', idOf(unit), '#',
                                 unitFields(*party.commander, unit, countOf(counts, unit))));
    }
    return join(entries, "@");
}

Value sideRows(const std::vector<Party>& side)
{
    Value rows = Value::list();
    for (const Party& party : side) {
        const Commander& commander = *party.commander;
        std::string techs;
        // The reader of this field gets bare levels separated by commas, so their order is part of
        // the format; the rank follows as the last item.
        for (const TechID id : {Tech_armor, Tech_laser, Tech_weapon, Tech_shield, Tech_plasm})
            techs += concat(commander.techs[id], ',');
        Value row = Value::record({{"user", commander.name},
                                   {"city", party.place.text()},
                                   {"ico", commander.id ? commander.portraitPath() : "assets/nation/pirate.png"},
                                   {"tech", concat(techs, militaryRank(commander))},
                                   {"itemid", party.prize}});
        // A party that came without units gets neither field, rather than two empty ones.
        if (!party.before.empty())
            row.set("fleetbegin", unitText(party, party.before)).set("fleetend", unitText(party, party.after));
        rows.push(row);
    }
    return rows;
}

} // namespace

Units Party::lost() const
{
    // Valid once resolve has filled in what is left; before that, everything would count as lost.
    Units units = before;
    takeUnits(units, after);
    return units;
}

void Fight::resolve(World& world)
{
    const double attack = strengthOf(world, attackers);
    const double defence = strengthOf(world, defenders);
    // The 1.0 prevents a division by zero when neither side has any strength. The ratio is then 0
    // and the defenders win.
    const double ratio = std::min(attack, defence) / std::max({attack, defence, 1.0});
    // At a ratio of 0.8 the stronger side loses 32% and the weaker 68%. The closer the fight, the
    // nearer both come to one half.
    const double winnersLoss = ratio * ratio / 2;

    // A draw changes the result but not the losses, which still depend on which side is stronger:
    // at 0.96 they are about 46% and 54%.
    winner = ratio > DrawRatio ? Winner::Nobody : attack > defence ? Winner::Attackers : Winner::Defenders;
    // Runs from 1 when one side has no strength to 6 when both are equal.
    rounds = 1 + toInt(ratio * 5);
    const Resources wrecks = inflict(attackers, attack > defence ? winnersLoss : 1 - winnersLoss)
                             + inflict(defenders, attack > defence ? 1 - winnersLoss : winnersLoss);
    // Drops the third resource, so ruins hold metal and crystal only.
    ruins = (Resources{wrecks.metal, wrecks.crystal, 0} * RuinShare).floored();
}

Value Fight::detail() const
{
    // Reads the loot, moon and prizes as they are now, so these must be set before a report is
    // made.
    return Value::record({
        {"turn", rounds - 1},
        {"winner", static_cast<int>(winner)},
        {"iswin", int{winner == Winner::Attackers}},
        {"winMetal", loot.metal},
        {"winCrystal", loot.crystal},
        {"winHH", loot.hh},
        {"MoonPercent", moonChance},
        {"moon", madeMoon ? "残骸聚成了月球" : concat("未形成（几率 ", moonChance, "%）")},
        {"relic", ruins.total() > 0 ? ruins.text() : "无"},
        {"people", "无伤亡"},
        {"Attack", sideRows(attackers)},
        {"defence", sideRows(defenders)},
    });
}

Report Fight::reportFor(const Party& party, std::string letter, std::string_view occasion) const
{
    // Compares addresses, so the party must be an element of this fight's own lists. A copy of an
    // attacker would be reported as a defender.
    const bool isAttacker = std::ranges::any_of(attackers, [&](const Party& other) { return &other == &party; });
    // The draw is tested first, because the comparison below it would otherwise call a draw a
    // victory for the defenders.
    const char* outcome = winner == Winner::Nobody                      ? "平局"
                          : isAttacker == (winner == Winner::Attackers) ? "胜利"
                                                                        : "失败";
    // Origin and target come from the first party of each side, whoever the report is for, so
    // neither side may be empty.
    return {.letter = std::move(letter),
            .title = concat(isAttacker ? occasion : "防御", outcome),
            .from = attackers.at(0).place,
            .fromUser = attackers.at(0).commander->name,
            .to = defenders.at(0).place,
            .toUser = defenders.at(0).commander->name,
            .detail = detail(),
            .loss = worthOf(party.lost())};
}

std::string unitFields(const Commander& commander, Unit unit, Count count)
{
    const Refit refit = refitOf(commander, unit);
    return concat(count, '#', refit.level, '#', refit.nation, '#', refit.attackAdd, '#', refit.hpAdd);
}

} // namespace quarn::sandbox
