// What a commander does to a planet, mostly for star cores.

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Genesis.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

// Carries out what commanders do to their planets: renaming, moving, enlarging, shielding,
// abandoning, and buying settlers or resources. Handlers that work on one planet take it from the
// first argument, and the paid ones charge star cores, or gift money for some settlers. Simple
// changes end in changed, which records the deed and supplies the result; trades in resources
// record deeds of their own. Moving and abandoning both go through requireFleetsHome, because
// missions refer to their origin by place. The daily quota is read and enforced through the same
// resourceQuota.
constexpr Count ShieldPrice = 500;
// Indexed by the kind of disguise, 0 or 1.
constexpr Count DisguisePrices[] = {500, 600};
constexpr Count MovePrice = 2000;
constexpr Count RandomMovePrice = 1000;
constexpr Count EnlargePrice = 500;
constexpr Count RetypePrice = 1000;
constexpr Count MoonPrice = 1000;
constexpr Count ConversionPrice = 200;
constexpr Count ResourcesPerCore = 100;

constexpr Time ShieldTerm = 8 * Hour;
constexpr Time DisguiseTerm = Day;
constexpr int LandPerEnlargement = 10;
// A double, like the resource amounts it is compared with.
constexpr double DailyResourceQuota = 50'000'000;

/// Paid with star cores from item 8000 on, and with gift money from 8004 on; each brings two people for one coin.
constexpr Count SettlerPrices[] = {50, 150, 500, 1000};
// Items 8000 to 8003 and 8004 to 8007 go through the same four prices in the same order.
constexpr int FirstSettlerItem = 8000;

Value changed(Call& call)
{
    recordDeed(call.world, call.me(), Deed::ChangedPlanet);
    return true;
}

// A mission knows its origin only by place. If the planet left that place while fleets were out,
// their origin would no longer lead to it.
void requireFleetsHome(World& world, const Planet& planet)
{
    require(!findBy(world.missions, &Mission::from, planet.place), "这颗星球还有舰队在外，请等它们返航！");
}

Value renamePlanet(Call& call)
{
    Planet& planet = call.planet(1);
    require(call.name(2) != NpcName, "不能使用这个名称！");
    planet.name = call.name(2);
    planet.renamedAt = call.world.now;
    return changed(call);
}

Value abandon(Call& call)
{
    const Planet& planet = call.planet(1);
    // Compares addresses, so it asks whether this is the very same planet and not one with equal
    // values.
    require(&planet != &call.world.homeOf(planet.owner), "不能放弃主星球！");
    requireFleetsHome(call.world, planet);
    // The planet is destroyed here and the reference to it dies with it, so whatever needs the
    // planet must come earlier.
    call.world.planets.remove_if([&](const Planet& other) { return &other == &planet; });
    return true;
}

Value listPlanets(Call& call)
{
    Value rows = Value::list();
    for (Planet* planet : call.world.planetsOf(call.me().name)) {
        const Power power = powerOf(call.world, produce(call.world, *planet));
        Value row = Value::record({{"name", planet->name},
                                   {"position", planet->place.text()},
                                   {"size", totalLand(*planet)},
                                   {"usedsize", usedLand(*planet)},
                                   {"pic", planet->type},
                                   {"remained_population", power.spare()},
                                   {"population", power.total}});
        // Name and index advance together: wood is 0, iron 1, food 2. The index is raised in the
        // last use of the body, so all three figures of a name read the same kind; a figure added
        // below that line would read the next one.
        for (int kind = 0; const char* name : {"wood", "iron", "food"}) {
            row.set(name, std::floor(planet->stock[kind]));
            row.set(concat(name, "_out"), hourlyOutput(call.world, *planet)[kind]);
            row.set(concat(name, "_capa"), storageOf(*planet)[kind++]);
        }
        rows.push(row);
    }
    return rows;
}

// Draws places in galaxy 1, at most 50 systems from FirstSystem, until one is free. The default
// place is tested first, so the loop relies on isFree rejecting it.
Place randomFreePlace(World& world)
{
    Place place;
    while (!isFree(world, place))
        place = {1, world.dice.between(FirstSystem - 50, FirstSystem + 50), world.dice.between(1, Place::Slots)};
    return place;
}

Value movePlanet(Call& call)
{
    Planet& planet = call.planet(1);
    // Leaving out the target asks for a random one, at 1000 cores and not the 2000 for a chosen
    // place.
    const bool isRandom = call[2].text().empty();
    const Place target = isRandom ? randomFreePlace(call.world) : call.place(2);
    require(target.isInGalaxy(), "请输入正确的坐标！");
    require(isFree(call.world, target), "这个位置已经有星球了！");
    // Has to come before the place changes, since it looks missions up by the planet's present
    // place.
    requireFleetsHome(call.world, planet);
    spendCores(call.me(), isRandom ? RandomMovePrice : MovePrice);
    planet.place = target;
    planet.movedAt = call.world.now;
    changed(call);
    return Value::list({target.x, target.y, target.z});
}

Value enlarge(Call& call)
{
    call.planet(1).land += LandPerEnlargement;
    spendCores(call.me(), EnlargePrice);
    return changed(call);
}

Value retype(Call& call)
{
    Planet& planet = call.planet(1);
    spendCores(call.me(), RetypePrice);
    // The step is at least 1 and less than the number of types, so the result always differs from
    // the old type and stays in range. With 10 types, type 7 and a step of 5 would give 12 % 10 =
    // 2.
    planet.type = (planet.type + call.world.dice.between(1, Planet::Types - 1)) % Planet::Types;
    return changed(call);
}

Value disguise(Call& call)
{
    Commander& me = call.me();
    // The bounds matter twice: the value is stored as the disguise and then picks the price.
    me.disguise = static_cast<int>(call.number(1, 0, 1));
    // Counted from now, so buying again restarts the day and does not add to it.
    me.disguisedUntil = call.world.now + DisguiseTerm;
    spendCores(me, DisguisePrices[me.disguise]);
    return changed(call);
}

Value shieldTime(Call& call)
{
    return toText(secondsUntil(call.planet(1).shieldedUntil, call.world.now));
}

Value shield(Call& call)
{
    Planet& planet = call.planet(1);
    // A running shield cannot be extended; one that ends at this very moment counts as over.
    require(planet.shieldedUntil <= call.world.now, "星球正处于保护之中！");
    spendCores(call.me(), ShieldPrice);
    planet.shieldedUntil = call.world.now + ShieldTerm;
    return changed(call);
}

Value makeMoon(Call& call)
{
    Planet& planet = call.planet(1);
    require(!planet.hasMoon, "星球已拥有月球！");
    spendCores(call.me(), MoonPrice);
    planet.hasMoon = true;
    return changed(call);
}

Value buySettlers(Call& call)
{
    // Turns the item into an offset from 0 to 7. Item 8005 gives 5: from 4 on gift money pays, and
    // 5 % 4 = 1 picks the price 150, which brings 300 people. The conditional below chooses
    // between two functions, so their signatures must stay alike.
    const Count item = call.number(2, FirstSettlerItem, FirstSettlerItem + 7) - FirstSettlerItem;
    (item < 4 ? spendCores : spendGiftMoney)(call.me(), SettlerPrices[item % 4]);
    call.planet(1).population += 2 * static_cast<double>(SettlerPrices[item % 4]);
    return changed(call);
}

// Reads metal, crystal and hh from one argument separated by "|". Signs are left to the callers: a
// purchase refuses negative amounts, while a conversion needs them.
Resources amountsOf(const Call& call, int index)
{
    const std::vector<Count> amounts = call.numbers(index, "|");
    require(amounts.size() == Resources::Kinds, "请输入正确的数量！");
    return {static_cast<double>(amounts[0]), static_cast<double>(amounts[1]), static_cast<double>(amounts[2])};
}

Value resourceQuota(Call& call)
{
    return DailyResourceQuota - today(call.world, call.me()).resourcesBought;
}

Value buyResources(Call& call)
{
    const Resources amounts = amountsOf(call, 2);
    // The total alone would not do, since a negative amount could hide behind a larger positive
    // one.
    require(std::min({amounts.metal, amounts.crystal, amounts.hh}) >= 0 && amounts.total() > 0, "请输入正确的数量！");
    require(amounts.total() <= resourceQuota(call).number(), "超过了今日可购买的资源数量！");
    // Rounds up to whole cores: 200 resources cost 2, and 201 cost 3.
    spendCores(call.me(), (static_cast<Count>(amounts.total()) + ResourcesPerCore - 1) / ResourcesPerCore);
    call.planet(1).stock += amounts;
    today(call.world, call.me()).resourcesBought += amounts.total();
    recordDeed(call.world, call.me(), Deed::BoughtResources);
    return true;
}

Value convertResources(Call& call)
{
    const Resources changes = amountsOf(call, 2);
    // A conversion only shifts resources between kinds, so the changes must cancel out. Testing
    // two kinds is enough: if both are 0, a total of 0 makes the third 0 as well.
    require(changes.total() == 0 && (changes.metal != 0 || changes.crystal != 0), "请输入正确的数量！");
    // Passed as a cost with the signs turned: changes of 100 metal and -100 crystal become a cost
    // of -100 metal and 100 crystal.
    spend(call.planet(1), changes * -1);
    spendCores(call.me(), ConversionPrice);
    recordDeed(call.world, call.me(), Deed::ConvertedResources);
    return true;
}

constexpr Method Table[] = {
    {"loginService.rename", renamePlanet, Method::Command},
    {"loginService.delCity", abandon, Method::Command},
    {"loginService.getAllCity", listPlanets, Method::Query},
    {"loginService.moveCity", movePlanet, Method::Command},
    {"loginService.largeCity", enlarge, Method::Command},
    {"loginService.changeCityType", retype, Method::Command},
    {"loginService.fakeUser", disguise, Method::Command},
    {"loginService.getCityProtectTime", shieldTime, Method::Query, 0, Method::AsFault},
    {"loginService.protectCity", shield, Method::Command},
    {"loginService.getMoon", makeMoon, Method::Command},
    {"loginService.buyPoint", buySettlers, Method::Command},
    {"propService.getUserRes", resourceQuota, Method::Query, 0, Method::AsFault},
    {"loginService.buyCityResource", buyResources, Method::Command},
    {"loginService.balanceCityResource", convertResources, Method::Command},
};

} // namespace

Methods planetMethods()
{
    return Table;
}

} // namespace quarn::sandbox
