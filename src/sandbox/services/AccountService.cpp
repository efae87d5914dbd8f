// Servers, logins, commanders and payments.

#include "sandbox/Platform.h"
#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Newcomer.h"
#include "sandbox/rules/Tasks.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

constexpr const char* Servers[] = {"猎户悬臂", "英仙悬臂", "人马悬臂"};
/// Names that mean something else on the wire.
constexpr std::string_view ReservedNames[] = {"new", "NPC", "系统", "公告"};

/// Star cores by price in yuan.
const std::map<int, Count> Packages = {{50, 5000}, {100, 10'000}, {200, 20'000}, {300, 31'000}, {500, 53'000}};
constexpr std::size_t MaxOpenOrders = 10;
/// The yuan paid in all at which each VIP level begins.
constexpr Count VipSteps[] = {50, 150, 300, 500, 1000, 2000, 3000, 5000, 10'000, 20'000};
constexpr Time VipTerm = 30 * Day;

Value listServers(Call& call)
{
    Value servers = Value::list();
    for (const char* name : Servers) {
        const std::size_t id = servers.size() + 1;
        servers.push(Value::record({{"id", id}, {"name", name}, {"url", call.address}, {"isRecommend", id == 1}}));
    }
    return servers;
}

bool hasTicket(const Call& call)
{
    return !trimWhitespace(call.text(0)).empty() && call[1].text() == ticketOf(call.text(0));
}

/// 0 for an unknown one.
int accountNamed(const Call& call)
{
    const std::vector<std::string>& accounts = call.world.accounts;
    const auto found = std::ranges::find(accounts, call.text(0));
    return found == accounts.end() ? 0 : static_cast<int>(found - accounts.begin()) + 1;
}

Value openAccount(Call& call)
{
    if (!hasTicket(call) || accountNamed(call))
        return false;
    call.world.accounts.push_back(call.text(0));
    return toText(accountNamed(call));
}

Value logIn(Call& call)
{
    if (!hasTicket(call))
        return false;
    require(accountNamed(call), "用户不存在！");
    call.logIn(accountNamed(call));
    return Value::record({{"userid", toText(call.account())}});
}

Value logInFromPlatform(Call& call)
{
    openAccount(call);
    return logIn(call);
}

void checkAccount(const Call& call, int index)
{
    require(call[index].text() == toText(call.account()), "不能使用其他人的帐号！");
}

const Commander* ownCommander(const Call& call)
{
    return findBy(call.world.commanders, &Commander::account, call.account());
}

Value checkCommander(Call& call)
{
    checkAccount(call, 0);
    return ownCommander(call) ? ownCommander(call)->name : "new";
}

int portraitOf(const Call& call, int index)
{
    return call.picture(index, "assets/player/p_", ".jpg", 8);
}

Value registerCommander(Call& call)
{
    checkAccount(call, 2);
    require(!ownCommander(call), "这个帐号已经有指挥官了！");
    const std::string name = call.name(0);
    require(!call.world.findCommander(name) && std::ranges::count(ReservedNames, name) == 0, "这个名称已被使用！");

    Commander& commander = createCommander(call.world, call.account(), name, portraitOf(call, 1));
    if (call.options.veterans)
        makeVeteran(call.world, commander);
    else
        beginTutorial(call.world, commander, call.options.tutorial);
    return true;
}

Value changePortrait(Call& call)
{
    call.me().portrait = portraitOf(call, 1);
    return true;
}

Value placeOrder(Call& call)
{
    checkAccount(call, 0);
    const int price = call.integer(2);
    require(Packages.contains(price), "没有这种充值套餐！");
    const int order = call.world.newId();
    call.me().orders[order] = price;
    keepNewest(call.me().orders, MaxOpenOrders);
    return Value::record({{"trade_no", toText(order)}});
}

Value settleOrder(Call& call)
{
    Commander& me = call.me();
    const auto order = me.orders.extract(call.integer(0));
    require(order && order.mapped() == call.integer(1), "没有这个订单！");
    me.cores += Packages.at(order.mapped());
    me.yuanPaid += order.mapped();
    me.vipUntil = std::max(me.vipUntil, call.world.now) + VipTerm;
    recordDeed(call.world, me, Deed::Recharged, 0, order.mapped());
    return true;
}

Value vipStatus(Call& call)
{
    const Commander& me = call.me();
    const auto level = std::ranges::upper_bound(VipSteps, me.yuanPaid) - std::begin(VipSteps);
    return Value::record(
        {{"level", me.vipUntil > call.world.now ? level : 0}, {"pay", me.yuanPaid}, {"time", timeText(me.vipUntil)}});
}

constexpr Method Table[] = {
    {"loginService.getServer_new", listServers, Method::Query, Method::Anybody},
    {"loginService.userLogin_ios_new", logInFromPlatform, Method::Command, Method::Anybody},
    {"loginService.userLogin_new", logIn, Method::Command, Method::Anybody},
    {"loginService.userReg", openAccount, Method::Command, Method::Anybody, Method::AsFault},
    {"loginService.user", checkCommander, Method::Query, Method::AnyAccount, Method::AsFault},
    {"loginService.register", registerCommander, Method::Command, Method::AnyAccount},
    {"loginService.changePic", changePortrait, Method::Command},
    {"loginService.pay_ruvo", placeOrder, Method::Command, 1},
    {"platformService.settleOrder", settleOrder, Method::Command, Method::AnyCommander},
    {"loginService.getUserPay", vipStatus, Method::Query},
};

} // namespace

Methods accountMethods()
{
    return Table;
}

} // namespace quarn::sandbox
