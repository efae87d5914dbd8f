/*
 * Surrounds a new commander with neighbours who already have dealings with them. `welcome` sets up
 * friendships, bookmarks, mail and friend requests, then `recountPast` files reports of earlier
 * days and `stirNeighbours` puts slow missions into the world. The commander must own a home
 * planet by then, because places are looked up through the commander's name. `stirNeighbours` can
 * also be called alone, since it first checks what is still under way.
 */
#include "sandbox/rules/Neighbours.h"

#include "sandbox/rules/Friends.h"
#include "sandbox/rules/Galaxy.h"
#include "sandbox/rules/Hostilities.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Pirates.h"
#include "sandbox/rules/Post.h"
#include "sandbox/rules/Travel.h"

namespace quarn::sandbox {

using namespace gamedata;
using Kind = Mission::Kind;

namespace {

/// A little more than a page.
constexpr int Dozen = 12;

struct Letter {
    const char* title;
    const char* content;
};

// clang-format off
constexpr Letter Letters[] = {
    {"邻居，你好", "看到你的基地亮起了灯火。我就在附近，缺资源的话说一声。"},
    {"开局的一点心得", "先把机器人工厂和电站升上去，矿场才跑得起来。电力不够，产量会打折扣。"},
    {"一起打海盗吗", "星云第一页的哨站很好打，三四十艘护卫舰就够了，还能攒声望。"},
    {"废墟别浪费", "每个星系的 6 号位都是 NPC 星球，旁边飘着废墟，派回收船去捞就是了。"},
    {"收购装甲板", "长期收购各级装甲板，价格公道的话挂到市场上，我看见就买。"},
    {"小心夜枭", "1:102:2 的夜枭最近四处探测，出门前记得留几座炮台看家。"},
    {"军团招人", "星海联盟还有空位，申请之后很快就会批准，全员都有攻防加成。"},
    {"保险真有用", "昨天折了半支舰队，幸好买了保险，资源赔回来一大半。"},
    {"殖民的好地方", "你那个星系的 3 号位和 8 号位都还空着，晚了可就被人占了。"},
    {"考古手气", "连抽十次出了一张改装图纸，今天的运气都用完了。"},
};
// clang-format on

/// Neighbours come first in the world.
Commander& neighbour(World& world, int index)
{
    // The index must stay below the number of commanders. The highest one used here is 40, so at
    // least 41 neighbours must exist before the first player is added.
    return *std::next(world.commanders.begin(), index);
}

void writeLetters(World& world, Commander& commander)
{
    // Runs from the oldest letter to the newest, because the mailbox grows at its back: letter 9
    // is dated 470 minutes ago, letter 0 only 47. Letters 0 and 1 stay unread.
    for (int index = static_cast<int>(std::size(Letters)) - 1; index >= 0; --index) {
        deliver(world, commander,
                {.from = neighbour(world, 3 * index).name,
                 .title = Letters[index].title,
                 .content = Letters[index].content,
                 .time = world.now - (index + 1) * 47 * Minute,
                 .isRead = index > 1});
    }
}

void recountPast(World& world, Commander& commander)
{
    for (int index = Dozen - 2; index >= 0; --index) {
        Report report = pastRaid(world, commander, index);
        report.isRead = index > 0;
        file(world, commander, std::move(report));
    }
    // A battle is skipped once the last report is a Nebula one. `back()` needs a report to be
    // there; the raids above provide it, but only for a player, as `file` drops the reports of
    // others.
    for (const NebulaBattle& battle : world.battles) {
        if (!battle.winner.empty() && commander.reports.back().category != Report::Category::Nebula)
            file(world, commander, reportOf(battle));
    }

    const Place home = world.homeOf(commander.name).place;
    Mission scouts{.kind = Kind::Probe,
                   .owner = commander.name,
                   .from = home,
                   .to = {home.x, home.y, NpcSlot},
                   .units = {{Fleet_Probe, 2}}};
    probe(world, scouts, npcPlanet(world, scouts.to));
    const Mission convoy{.kind = Kind::Transport,
                         .owner = neighbour(world, 0).name,
                         .from = world.homeOf(neighbour(world, 0).name).place,
                         .to = home};
    reportMission(world, convoy, "收到物资", concat("邻居送来的第一批建材已经运抵 ", home.text(), "，存入了仓库。"),
                  &commander);
}

void sendSlowly(World& world, const Commander& sender, Kind kind, const Place& target, Units units, Time flight)
{
    const int id = world.newId();
    // The `flight` argument moves only `dueAt`; the mission's own `flight` is a minute whatever is
    // passed. A joint mission uses its own id as a non-zero group, which `stirNeighbours` looks
    // for, while a plain attack has group 0.
    world.missions.push_back({.id = id,
                              .kind = kind,
                              .owner = sender.name,
                              .from = world.homeOf(sender.name).place,
                              .to = target,
                              .sentAt = world.now,
                              .flight = Minute,
                              .dueAt = world.now + flight,
                              .units = std::move(units),
                              .group = kind == Kind::Attack ? 0 : id,
                              .raids = 1});
}

} // namespace

void welcome(World& world, Commander& commander)
{
    // Every third neighbour lives in slot 1, so a friend lives next door.
    for (int index = 0; index < Dozen; ++index) {
        Commander& other = neighbour(world, 3 * index);
        // Both sides store the same value, from 60 with neighbour 0 down to 5 with neighbour 33.
        commander.friends[other.name] = other.friends[commander.name] = 60 - 5 * index;
        // The added remainder gives neighbours 0, 4, 8, 9, 13 and so on, so one bookmark in three
        // is a friend's.
        commander.bookmarks.push_back(world.homeOf(neighbour(world, 3 * index + index % 3).name).place);
    }
    commander.blocked.insert(neighbour(world, 40).name);
    writeLetters(world, commander);
    // Neither number is a multiple of 3, so neither neighbour is a friend yet.
    for (const int index : {37, 38})
        askFriendship(world, neighbour(world, index), commander);
    notify(world, commander, "欢迎来到星海",
           concat("指挥官，您的母星位于 ", world.homeOf(commander.name).place.text(),
                  "。礼包里有为您准备的补给，兑换码 QUARN 还能再领一份见面礼。"));
    recountPast(world, commander);
    stirNeighbours(world, commander);
}

void stirNeighbours(World& world, const Commander& commander)
{
    const Place home = world.homeOf(commander.name).place;
    if (std::ranges::none_of(world.missions, [&](const Mission& m) { return isThreatTo(world, m, commander); }))
        sendSlowly(world, neighbour(world, 7), Kind::Attack, home, {{Fleet_LightFighter, 4}}, 6 * Hour);

    // One outbound group mission of a friend is enough to hold back both new ones.
    const auto isJoinable = [&](const Mission& mission) {
        return mission.group && mission.phase == Mission::Phase::Outbound && commander.friends.contains(mission.owner);
    };
    const Commander& ally = neighbour(world, 0);
    if (commander.friends.contains(ally.name) && std::ranges::none_of(world.missions, isJoinable)) {
        const Units fleet = {{Fleet_LightFighter, 40}, {Fleet_HeavyFighter, 5}};
        sendSlowly(world, ally, Kind::JointAttack, {home.x, home.y, NpcSlot}, fleet, 3 * Hour);
        // This lair is {0, 2, 3}, so its strength is 2 and `lairFleet` gives it 72 light fighters.
        sendSlowly(world, ally, Kind::JointRaid, lairPlace(0, 2), fleet, 4 * Hour);
    }
}

// Fleets on their way back don't count, and the target's owner is compared, not the home place.
bool isThreatTo(World& world, const Mission& mission, const Commander& commander)
{
    return ruleOf(mission.kind).isHostile && mission.phase == Mission::Phase::Outbound
           && targetOwner(world, mission.to) == commander.name;
}

} // namespace quarn::sandbox
