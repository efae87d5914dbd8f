/*
 * Insures commanders against battle losses. A policy is bought with cores, a claim sets the loss
 * of one battle report against it, and the compensation then waits with the commander until it is
 * fetched to a planet with room for it. The policies belong to the commander and are reached
 * through policiesOf, which first drops the expired ones and puts the unused ones in front. A
 * usedAt of zero marks a policy as unused; claiming stamps it, after which it can be neither
 * claimed on again nor cancelled.
 */
#include "gamedata/Goods.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/rules/Units.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

/// The screens have room for two.
constexpr std::size_t MaxPolicies = 2;
// Applies to plan 0 alone; buyPolicy gives every other plan the longer term below.
constexpr Time LevelPlanTerm = 7 * Day;
constexpr Time OtherPlansTerm = 30 * Day;

// The plan is a direct index into the table, kept in range by the bounds buyPolicy sets when it
// reads the number.
const gamedata::InsuranceRow& planOf(const Policy& policy)
{
    return gamedata::InsurancePlans.at(static_cast<std::size_t>(policy.plan));
}

/// Those that have not run out, unused ones first.
std::vector<Policy>& policiesOf(Call& call)
{
    std::vector<Policy>& policies = call.me().policies;
    // A policy whose end equals the current time has already run out.
    std::erase_if(policies, [&](const Policy& policy) { return policy.end <= call.world.now; });
    // Unused policies have a usedAt of 0 and so sort to the front, in their existing order. The
    // last element is therefore the one used most recently, if any has been used, which buyPolicy
    // relies on.
    std::ranges::stable_sort(policies, {}, &Policy::usedAt);
    return policies;
}

// The index is the position of the call's argument that holds the policy id. An expired policy
// counts as missing, since policiesOf has just removed it. The reference points into the
// commander's vector and goes stale once policies are added, removed or sorted.
Policy& unusedPolicy(Call& call, int index)
{
    Policy& policy = required(findBy(policiesOf(call), &Policy::id, call.integer(index)), "没有这份保单！");
    require(policy.usedAt == 0, "这份保单已经理赔过了！");
    return policy;
}

Value listPolicies(Call& call)
{
    Value rows = Value::list();
    for (const Policy& policy : policiesOf(call)) {
        rows.push(Value::record({{"id", policy.id},
                                 {"type", policy.plan},
                                 {"start", timeText(policy.start)},
                                 {"end", timeText(policy.end)},
                                 {"time", timeText(policy.usedAt)}}));
    }
    return rows;
}

Value buyPolicy(Call& call)
{
    const auto plan = static_cast<int>(call.number(1, 0, std::ssize(gamedata::InsurancePlans) - 1));
    std::vector<Policy>& policies = policiesOf(call);
    // With the list full, a used policy gives way to the new one. Since used ones sort last, an
    // unused policy at the back means that none has been used: usedAt values of 0 and 500 drop the
    // second policy, 0 and 0 refuse the purchase.
    if (policies.size() >= MaxPolicies) {
        require(policies.back().usedAt != 0, "最多只能同时持有两份保单！");
        policies.pop_back();
    }
    const Time now = call.world.now;
    policies.push_back({call.world.newId(), plan, now, now + (plan == 0 ? LevelPlanTerm : OtherPlansTerm)});
    // The price is looked up through the policy just added, so this has to follow the push_back.
    spendCores(call.me(), planOf(policies.back()).price);
    recordDeed(call.world, call.me(), Deed::Insured, plan);
    return true;
}

Value cancelPolicy(Call& call)
{
    // A copy, because erase_if moves elements within the vector while its predicate still needs
    // the id. Half of the price is paid back.
    const Policy policy = unusedPolicy(call, 1);
    call.me().cores += planOf(policy).price / 2;
    std::erase_if(call.me().policies, [&](const Policy& held) { return held.id == policy.id; });
    return true;
}

/// Reads a report's "f1#20#...@g0#5#...".
Resources worthOfUnitText(const std::string& text)
{
    Units units;
    for (const std::string& entry : split(text, "@")) {
        // Entries without a count or with an empty first field are skipped. In "f1#20", the letter
        // f selects the fleet, 1 the unit and 20 the count; a first letter other than f means a
        // guard unit.
        if (const std::vector<std::string> fields = split(entry, "#"); fields.size() >= 2 && !fields[0].empty()) {
            const auto kind = fields[0][0] == 'f' ? gamedata::ArmyKind::Fleet : gamedata::ArmyKind::Guard;
            // Assigns and does not add, so if a unit appears twice the later count replaces the
            // earlier one.
            units[unitOf(kind, Value(fields[0].substr(1)).integer(-1))] = wholeNumber(fields[1]);
        }
    }
    return worthOf(units);
}

Value assessLoss(Call& call)
{
    // The loss is the worth of the first unit text minus that of the second. Nothing is stored:
    // claim works from the report's own loss and not from this figure.
    Resources loss = worthOfUnitText(call[1].text());
    loss -= worthOfUnitText(call[2].text());
    return Value::record({{"wood", loss.metal}, {"iron", loss.crystal}, {"food", loss.hh}});
}

Value claim(Call& call)
{
    Commander& me = call.me();
    // Only the commander's own reports are searched, so the id of someone else's report is not
    // found.
    Report& report = required(findBy(me.reports, &Report::id, call.integer(1)), "只能为自己的战报申请理赔！");
    Policy& policy = unusedPolicy(call, 2);
    require(report.loss.total() > 0, "这场战斗没有可以理赔的损失！");

    const int limit = planOf(policy).limit;
    // LimitByLevel is a marker and not an amount; it makes the cover depend on the commander's
    // level at the time of the claim.
    const double cover = limit == gamedata::LimitByLevel ? gamedata::claimLimitAtLevel(levelOf(me)) : limit;
    // The exchange empties the report's loss, so a second claim on the same report fails the check
    // above, even with another policy. The part of the loss beyond the cover is not kept anywhere.
    me.compensation += std::exchange(report.loss, {}).within({cover, cover, cover});
    policy.usedAt = call.world.now;
    return true;
}

Value fetchCompensation(Call& call)
{
    Planet& planet = call.planet(1);
    Resources& waiting = call.me().compensation;
    require(waiting.total() > 0, "没有可以补充的理赔资源！");
    Resources room = storageOf(planet);
    room -= planet.stock;
    // Takes what the planet has room for. The rest stays in the compensation and can be fetched
    // later or to another planet, so the call fails only if nothing at all fits.
    const Resources fetched = waiting.within(room.floored());
    require(fetched.total() > 0, "仓库已满，请先扩建仓库！");
    planet.stock += fetched;
    waiting -= fetched;
    return true;
}

constexpr Method Table[] = {
    {"insuranceService.getInsurance", listPolicies, Method::Query},
    {"insuranceService.buyInsurance", buyPolicy, Method::Command},
    {"insuranceService.sellInsurance", cancelPolicy, Method::Command},
    {"insuranceService.getResource", assessLoss, Method::Query},
    {"insuranceService.claimInsurance", claim, Method::Command},
    {"insuranceService.addResource", fetchCompensation, Method::Command},
};

} // namespace

Methods insuranceMethods()
{
    return Table;
}

} // namespace quarn::sandbox
