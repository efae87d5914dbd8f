#include "sandbox/rules/Genesis.h"

#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Market.h"

namespace quarn::sandbox {

using namespace gamedata;

namespace {

struct Neighbour {
    const char* name;
    const char* planet;
};

// clang-format off
/// Three to a system.
constexpr Neighbour Neighbours[] = {
    {"林远航", "望舒"}, {"赤焰", "熔炉堡"}, {"苏晚晴", "听雨"}, {"北辰", "紫微垣"}, {"铁血上将", "玄铁关"},
    {"白露", "蒹葭"}, {"顾长风", "破浪"}, {"夜枭", "暗巢"}, {"沈星河", "银湾"}, {"青鸟", "蓬山"},
    {"雷震霄", "惊蛰"}, {"叶知秋", "梧桐"}, {"孤帆远影", "碧空"}, {"韩霜", "广寒"}, {"逐日者", "旸谷"},
    {"陆天枢", "斗魁"}, {"云中歌", "流云"}, {"黑曜", "深井"}, {"江月白", "春江"}, {"老船长", "归港"},
    {"楚云飞", "云梦"}, {"流萤", "微光"}, {"秦无衣", "同袍"}, {"天狼", "西北望"}, {"唐小棠", "海棠"},
    {"破晓", "启明"}, {"慕容雪", "燕然"}, {"星际矿工", "富矿"}, {"萧千山", "万壑"}, {"紫电", "青霜"},
    {"洛水", "凌波"}, {"燕归来", "旧巢"}, {"拾荒客", "废铁镇"}, {"程破军", "摇光"}, {"小行星", "谷神"},
    {"温如玉", "蓝田"}, {"疾风", "扶摇"}, {"纪沧海", "桑田"}, {"观星人", "灵台"}, {"许南乔", "乔木"},
    {"寒鸦", "枫桥"}, {"方舟", "新岸"},
};
// clang-format on
constexpr int NeighbourSlots[] = {1, 2, 7};

void addNeighbour(World& world, int index)
{
    // From 1 to 21, well mixed, and low next door to the first player.
    const int might = 1 + index * 8 % 21;
    Commander& commander = world.commanders.emplace_back(Commander{
        .id = world.newId(),
        .name = Neighbours[index].name,
        .portrait = index * 3 % 8,
        .developmentScore = 90 * might * might * might + 37 * index,
        .battleScore = 400 * might * (1 + index * 5 % 13),
    });
    for (int id = 0; id < TechKinds; ++id)
        commander.techs[id] = std::max(0, might - id);

    const Place place = {1, FirstSystem + index / 3, NeighbourSlots[index % 3]};
    Planet& planet = foundPlanet(world, commander, place, Neighbours[index].planet);
    for (int id = 0; id <= Building_HHTank; ++id)
        planet.buildings[id] = std::max(1, might - id / 2);
    planet.hasMoon = index % 3 == 2;
    planet.stock = Resources{30'000, 20'000, 10'000} * might;
    planet.ruins = index % 4 == 1 ? Resources{3000, 1500, 0} * might : Resources{};
    planet.units = {{Fleet_LightFighter, 15 * might},
                    {Fleet_HeavyFighter, might * might / 2 + 1},
                    {guardUnit(Guard_RocketLauncher), 3 * might}};
}

void addOffers(World& world)
{
    constexpr int Parts[] = {1000, 1001, 1002, 1010, 1011, 1012, 1020, 1021,  1030,  1031,  2001,
                             2002, 2006, 2011, 2016, 2021, 2031, 4000, 4010,  4020,  4030,  4040,
                             5000, 6000, 7001, 7006, 7011, 9001, 9002, 10001, 10002, 20001, 20002};
    for (int index = 0; const int part : Parts) {
        const Count count = fairPrice(part) > 200 ? 1 : 10 + index * 15 % 55;
        const Count unitPrice = fairPrice(part) * (9 + index % 5) / 10;
        world.offers.push_back({world.newId(), Neighbours[index++].name, part, count, unitPrice * count});
    }
}

} // namespace

World createWorld(Time now, std::uint64_t seed)
{
    World world{.now = now, .dice = {seed}};
    for (int index = 0; index < std::ssize(Neighbours); ++index)
        addNeighbour(world, index);
    addOffers(world);
    return world;
}

} // namespace quarn::sandbox
