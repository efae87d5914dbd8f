// Gift packs and redeem codes. What they hold goes to the home planet.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Newcomer.h"
#include "sandbox/rules/Reward.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

// A level or yuan of zero demands nothing, because statusOf only asks whether the commander has
// less than the figure given here.
struct Pack {
    const char* name;
    int icon;
    Reward reward;
    bool isDaily = false;
    int level = 0;
    Count yuan = 0;
};

/// The values are the wire's.
enum class Status { OutOfReach = 0, Taken = 1, Ready = 2, NeedsRecharge = 10 };

/// A pack's id is its index plus one.
const std::vector<Pack>& packs()
{
    // Order is part of the data: a claimed pack is remembered by its id, and the id comes from the
    // position in this list. A new pack belongs at the end, since one inserted earlier would shift
    // the later ids and make old claims point at other packs.
    static const std::vector<Pack> all = {
        {.name = "新手礼包", .icon = 1, .reward = {.resources = {20'000, 15'000, 10'000}, .cores = 500}},
        {.name = "每日补给", .icon = 2, .reward = {.resources = {10'000, 8000, 4000}}, .isDaily = true},
        {.name = "每日礼金", .icon = 5, .reward = {.giftMoney = 200}, .isDaily = true},
        {.name = "5级成长礼包", .icon = 3, .reward = {.shards = 20'000}, .level = 5},
        {.name = "15级成长礼包", .icon = 4, .reward = {.cores = 2000, .medals = 5}, .level = 15},
        {.name = "30级成长礼包", .icon = 4, .reward = {.cores = 10'000, .medals = 20}, .level = 30},
        {.name = "首充礼包", .icon = 6, .reward = {.giftMoney = 1000, .shards = 50'000}, .yuan = 50},
        {.name = "贵宾每日礼包", .icon = 6, .reward = {.cores = 100, .shards = 2000}, .isDaily = true, .yuan = 300},
    };
    return all;
}

// Ids start at 1. An id of 0 or past the end makes at() throw instead of reading outside the list.
const Pack& packOf(int id)
{
    return packs().at(static_cast<std::size_t>(id - 1));
}

// Returns the set itself and not a copy, so that the id claimPack inserts is the one statusOf
// finds next time. Daily packs use the set kept under today(), the others the commander's own.
std::set<int>& takenPacks(Call& call, int id)
{
    return packOf(id).isDaily ? today(call.world, call.me()).gifts : call.me().gifts;
}

// The first failing condition decides: a taken pack stays Taken whatever else holds, and missing
// payment is reported before a missing level. For the pack with .yuan = 50, 49 paid gives
// NeedsRecharge, while 50 gives Ready, as its level is 0.
Status statusOf(Call& call, int id)
{
    if (takenPacks(call, id).contains(id))
        return Status::Taken;
    if (call.me().yuanPaid < packOf(id).yuan)
        return Status::NeedsRecharge;
    return levelOf(call.me()) < packOf(id).level ? Status::OutOfReach : Status::Ready;
}

Value listPacks(Call& call)
{
    Value rows = Value::list();
    for (int id = 1; id <= std::ssize(packs()); ++id) {
        const Pack& pack = packOf(id);
        rows.push(
            Value::record({{"id", id},
                           {"status", static_cast<int>(statusOf(call, id))},
                           {"icon", pack.icon},
                           {"name", concat("<font color='#FFD866'>", pack.name, "</font><br/>", pack.reward.text())}}));
    }
    return Value::record({{"rewarddetail", rows}});
}

Value claimPack(Call& call)
{
    const auto id = static_cast<int>(call.number(1, 1, std::ssize(packs())));
    // Taken is tested first to get its own message; the next check then covers both OutOfReach and
    // NeedsRecharge.
    require(statusOf(call, id) != Status::Taken, "这个礼包已经领取过了！");
    require(statusOf(call, id) == Status::Ready, "尚未满足领取条件！");
    takenPacks(call, id).insert(id);
    grant(call.world, call.world.homeOf(call.me().name), packOf(id).reward);
    recordDeed(call.world, call.me(), Deed::ClaimedGift, id);
    return concat("领取成功！获得", packOf(id).reward.text(), "。");
}

Value redeem(Call& call)
{
    // The keys must be lower case, because redeem lowers the typed code before looking it up.
    static const std::map<std::string, Reward> Codes = {
        {"quarn", {.cores = 5000, .giftMoney = 1000}},
        {"supply", {.resources = {500'000, 400'000, 200'000}}},
    };
    constexpr std::string_view VeteranCode = "veteran";

    Commander& me = call.me();
    const std::string code = toLower(trimWhitespace(call.text(1)));
    require(code == VeteranCode || Codes.contains(code), "兑换码无效！");
    // The insert both tests and marks: its second member is false if the code was there already.
    // The trimmed, lower-case form is stored, so "Supply" and " supply " count as the same code.
    require(me.redeemedCodes.insert(code).second, "这个兑换码已经使用过了！");
    recordDeed(call.world, me, Deed::Redeemed);
    if (code == VeteranCode) {
        makeVeteran(call.world, me);
        return "兑换成功！您的基地已全面升级，请刷新游戏。";
    }
    // The veteran code has returned by now, so the code is one of the map's keys and at() finds
    // it.
    grant(call.world, call.world.homeOf(me.name), Codes.at(code));
    return concat("兑换成功！获得", Codes.at(code).text(), "。");
}

constexpr Method Table[] = {
    {"loginService.getDailyRewardInfo", listPacks, Method::Query},
    {"loginService.getDailyReward", claimPack, Method::Command},
    {"loginService.duihuan", redeem, Method::Command},
};

} // namespace

Methods giftMethods()
{
    return Table;
}

} // namespace quarn::sandbox
