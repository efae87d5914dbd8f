/*
 * Fills a new world from fixed tables of neighbours, legions, talk and market parts. Nearly all
 * the variety comes from arithmetic on a table index, so strength, scores, planets and prices
 * follow from a neighbour's or an offer's position. The tables refer to each other by these
 * positions too, and reordering the neighbours changes who leads a legion, who says what and who
 * sells what.
 */
#include "sandbox/rules/Genesis.h"

#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Market.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Pirates.h"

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

// The members are taken from the neighbours in table order, so their total must not exceed the
// number of neighbours; at present it is 27 of 42.
struct LegionSeed {
    const char* name;
    const char* motto;
    int members;
};

constexpr LegionSeed Legions[] = {
    {"星海联盟", "星海辽阔，同舟共济。欢迎每一位新指挥官。", 11}, {"北境之盾", "寸土不让。", 1},
    {"黎明舰队", "我们在天亮之前出发。", 3}, {"赤色彗星", "快，就是一切。", 1}, {"银河商会", "和气生财，童叟无欺。", 1},
    {"苍穹守望", "总得有人守夜。", 1}, {"铁血兵团", "战场上见。", 3}, {"自由之翼", "不设规矩，只讲义气。", 1},
    {"深空远征军", "下一站，地图之外。", 1}, {"紫微宫", "众星拱之。", 1}, {"暗物质", "看不见，不代表不存在。", 3},
    {"拾荒者公会", "没有废墟，只有放错地方的资源。", 1},
};

/// By the neighbour's index.
constexpr std::pair<int, const char*> Talk[] = {
    {0, "有人一起去星云打海盗吗？"}, {3, "算我一个，舰队刚修好。"}, {27, "晶体又不够用了，谁有多的？"},
    {4, "市场上新挂了一批装甲板，先到先得。"}, {7, "1:103:6 的废墟还没人捞。"}, {2, "新来的指挥官记得先领礼包。"},
    {12, "马头星云打起来了，快去看！"}, {19, "电站一定要跟上，不然矿场只出半力。"}, {0, "星海联盟招人，申请就批。"},
};
// clang-format on
constexpr int NeighbourSlots[] = {1, 2, 7};

void addNeighbour(World& world, int index)
{
    // From 1 to 21, well mixed, and low next door to the first player.
    const int might = 1 + index * 8 % 21;
    // The cube makes development climb steeply: neighbour 4 has might 12 and starts with 90 * 1728
    // + 148 = 155,668 points.
    Commander& commander = world.commanders.emplace_back(Commander{
        .id = world.newId(),
        .name = Neighbours[index].name,
        .portrait = index * 3 % 8,
        .developmentScore = 90 * might * might * might + 37 * index,
        .battleScore = 400 * might * (1 + index * 5 % 13),
    });
    // Later technologies lag behind: might 4 gives levels 4, 3, 2 and 1, then 0 for the rest.
    for (int id = 0; id < TechKinds; ++id)
        commander.techs[id] = std::max(0, might - id);

    // Neighbour 4 lands at 1:101:2. The slots leave out 6, which belongs to the NPC planet of the
    // system.
    const Place place = {1, FirstSystem + index / 3, NeighbourSlots[index % 3]};
    Planet& planet = foundPlanet(world, commander, place, Neighbours[index].planet);
    // Levels fall by one for every two ids but never below 1, so even the weakest neighbour has
    // each of these buildings. Ids after Building_HHTank are not set here.
    for (int id = 0; id <= Building_HHTank; ++id)
        planet.buildings[id] = std::max(1, might - id / 2);
    // Falls on the third neighbour of each system, the one in slot 7.
    planet.hasMoon = index % 3 == 2;
    planet.stock = Resources{30'000, 20'000, 10'000} * might;
    // One neighbour in four starts with ruins around the planet.
    planet.ruins = index % 4 == 1 ? Resources{3000, 1500, 0} * might : Resources{};
    // Might 12 gives 180 light fighters, 73 heavy ones and 36 rocket launchers.
    planet.units = {{Fleet_LightFighter, 15 * might},
                    {Fleet_HeavyFighter, might * might / 2 + 1},
                    {guardUnit(Guard_RocketLauncher), 3 * might}};
}

/// The last neighbours stay without a legion, to apply to the players'.
void addLegions(World& world)
{
    // Runs on through the commanders from one legion to the next, so nobody is in two. It relies
    // on the neighbours being stored first and in table order.
    auto member = world.commanders.begin();
    for (int index = 0; const LegionSeed& seed : Legions) {
        Legion& legion = world.legions.emplace_back(Legion{.id = world.newId(),
                                                           .name = seed.name,
                                                           .emblem = index,
                                                           .level = 12 - index,
                                                           .description = seed.motto,
                                                           .manifesto = "勋章请捐给军团，星云开战时全员到场。",
                                                           .medals = {40, 20, 8, 3}});
        for (int seat = 0; seat < seed.members; ++seat, ++member) {
            // A legion of 11 gets a leader, a deputy, three elites and six members.
            admit(world, legion, *member,
                  seat == 0   ? Duty::Leader
                  : seat == 1 ? Duty::Deputy
                  : seat < 5  ? Duty::Elite
                              : Duty::Member);
            // Earlier seats have donated more: in a legion of 11 the leader has given 1320 and the
            // last member 120.
            member->membership.donated = 120 * (seed.members - seat);
        }
        ++index;
    }
}

void addTalk(World& world)
{
    // Pushed first, so the announcement stands ahead of the neighbours' lines.
    world.chat.push_back({.id = world.newId(),
                          .channel = ChatLine::Channel::Loudspeaker,
                          .from = "公告",
                          .content = "欢迎来到星海，祝各位指挥官旗开得胜！"});
    for (const auto& [speaker, words] : Talk)
        world.chat.push_back({.id = world.newId(), .from = Neighbours[speaker].name, .content = words});
}

void addOffers(World& world)
{
    constexpr int Parts[] = {1000, 1001, 1002, 1010, 1011, 1012, 1020, 1021,  1030,  1031,  2001,
                             2002, 2006, 2011, 2016, 2021, 2031, 4000, 4010,  4020,  4030,  4040,
                             5000, 6000, 7001, 7006, 7011, 9001, 9002, 10001, 10002, 20001, 20002};
    // The index picks the seller as well as varying count and price, so there may not be more
    // parts than neighbours; now there are 33 for 42.
    for (int index = 0; const int part : Parts) {
        // Parts with a fair price above 200 are sold singly. Others come in lots of 10 to 60:
        // index 4 gives 10 + 60 % 55 = 15.
        const Count count = fairPrice(part) > 200 ? 1 : 10 + index * 15 % 55;
        // Between 90% and 130% of the fair price, cycling with the index: a fair price of 50 at
        // index 4 becomes 50 * 13 / 10 = 65.
        const Count unitPrice = fairPrice(part) * (9 + index % 5) / 10;
        // The offer stores the price of the whole lot. The index advances only here, after count
        // and price have used it.
        world.offers.push_back({world.newId(), Neighbours[index++].name, part, count, unitPrice * count});
    }
}

} // namespace

World createWorld(Time now, std::uint64_t seed)
{
    World world{.now = now, .dice = {seed}};
    // Must run before addLegions, which takes its members from the stored commanders.
    for (int index = 0; index < std::ssize(Neighbours); ++index)
        addNeighbour(world, index);
    addLegions(world);
    for (int page = 0; page < NebulaPages; ++page)
        addNebula(world, page);
    addOffers(world);
    addTalk(world);
    return world;
}

} // namespace quarn::sandbox
