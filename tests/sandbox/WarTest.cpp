/*
 * Sends fleets on the sandbox's missions and follows them through flight, battle, report and
 * return. A test describes a fleet as a Sortie, send turns it into the long positional call, and
 * missions, newestReport and stock read back what came of it. Between the calls the test moves
 * table.now, so what is in flight, fighting or home depends on how far the clock was moved. The
 * later tests cover joint attacks and defence, insurance, the nebulae and reputation.
 */
#include "sandbox/Player.h"

namespace quarn::sandbox {
namespace {

// Describes one dispatch from the player's home, with defaults for what most missions leave alone.
// Field order matters, because the tests fill it by position.
struct Sortie {
    const char* letter;
    // Groups of three numbers joined by a bar, the last two being type and count: "1,1,10|1,3,10"
    // sends ten of type 1 and ten of type 3. Ships have 1 in front, missiles 0.
    const char* units;
    Place to;
    Resources cargo;
    // Joins the joint attack whose rand_id this is; -1 joins none.
    int group = -1;
    // Full speed is 1, and 0 is refused.
    double throttle = 1;
    int raids = 0;
    bool buysMedal = false;
};

// The remote method tells its arguments apart by position alone, so the zeros and empty texts must
// stay where they are. The answer goes back unchecked, since some tests expect a refusal.
Value send(Player& player, const Sortie& s)
{
    const Place& from = player.home;
    return player.ask("fleetService.xNewfleet", {s.units,
                                                 s.letter,
                                                 "",
                                                 from.x,
                                                 from.y,
                                                 from.z,
                                                 s.to.x,
                                                 s.to.y,
                                                 s.to.z,
                                                 s.buysMedal,
                                                 s.throttle,
                                                 0,
                                                 0,
                                                 s.cargo.metal,
                                                 s.cargo.crystal,
                                                 s.cargo.hh,
                                                 0,
                                                 s.group,
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 false,
                                                 -1,
                                                 s.raids});
}

// List 0 holds the player's own fleets, 1 is read here for an attack coming in, and 2 for the
// joint attacks of friends.
Value missions(Player& player, int list = 0)
{
    return player.ask("eventService.getEventRaw", {list, 0});
}

// Takes the id from the top row of the category and opens that message. Battles are in category 0,
// probes in 1 and the other missions in 2.
Value newestReport(Player& player, int category)
{
    return player.ask("messageService.getMessageDetail",
                      {player.ask("messageService.getMessageRow", {0, category})[0]["id"]});
}

// Reads the planet that a snapshot shows when none is named.
double stock(Player& player, const char* resource)
{
    return player.snapshot()["star"][resource].number();
}

TEST(SandboxWar, EveryMissionBurnsTheEstimatedFuelReportsAndEnds)
{
    struct Case {
        Sortie sortie;
        double fuel;
        int category;
        const char* title;
    };
    // Run in this order on one world, so a later case meets what the earlier ones left behind. The
    // checks after the loop rely on this too: the colony founded at 1:100:3, the ship stationed at
    // 1:100:5 and the ruins at 1:102:6.
    const Case cases[] = {
        {{"t", "1,5,3", {1, 100, 2}}, 3, 1, "探测报告"},
        {{"g", "1,1,10|1,3,10", {1, 101, 6}}, 12, 0, "攻击胜利"},
        {{"g", "1,1,1", {1, 100, 7}, {}, -1, 0.5}, 2, 0, "攻击失败"},
        {{"a", "1,3,100", {1, 100, 6}}, 24, 0, "联合攻击胜利"},
        {{"d", "0,6,2", {1, 100, 2}}, 2, 2, "导弹袭击"},
        {{"y", "1,4,1", {1, 100, 1}, {500, 0, 0}}, 3, 2, "运输完成"},
        {{"p", "1,7,1", {1, 100, 5}}, 4, 2, "派遣完成"},
        {{"z", "1,6,2", {1, 100, 3}}, 352, 2, "殖民成功"},
        {{"h", "1,7,1", {1, 102, 6}}, 6, 2, "回收完成"},
        {{"c", "1,2,1", {1, 100, 1}}, 2, 2, "采矿完成"},
        {{"f", "1,1,100", {1, 100, 1}}, 120, 2, "协防结束"},
        {{"m", "1,4,5", {1, 100, 6}}, 0, 2, "探险归来"},
        {{"g", "1,1,100", {0, 0, 1}}, 67, 0, "讨伐海盗胜利"},
        {{"c", "1,2,1", {0, 3, 9}}, 0, 2, "采矿完成"},
    };
    Table table({.veterans = true});
    Player player(table, "甲");
    for (const auto& [sortie, fuel, category, title] : cases) {
        SCOPED_TRACE(title);
        // The clock stands still between the two readings, so no production blurs the difference,
        // and the only cargo in the table is metal. What is missing is exactly the fuel.
        const double before = stock(player, "HH");
        ASSERT_THAT(send(player, sortie), IsDone());
        EXPECT_EQ(before - stock(player, "HH"), fuel);
        EXPECT_EQ(missions(player)[0]["Type"], Value(sortie.letter));
        // Enough for each of these missions to finish, the way home included.
        table.now += 20 * Minute;
        EXPECT_EQ(missions(player).size(), 0);
        EXPECT_EQ(newestReport(player, category)["title"], Value(title));
    }
    EXPECT_EQ(player.snapshot()["stars"][2]["position"], Value("1:100:3"));
    EXPECT_EQ(player.ships(6), 5) << "one colony ship of two comes back";
    EXPECT_EQ(player.snapshot("1:100:5")["fleetArray"][7][0], Value(1));
    EXPECT_EQ(player.call("starMapService.getMap", {1, 100, 4, 1, 102, "甲"})[2]["RelicMetal"], Value(6000));
}

TEST(SandboxWar, RefusesFleetsThatCannotFlyAndBringsARecalledOneHome)
{
    Table table;
    Player player(table, "甲");
    Player other(table, "乙");
    ASSERT_THAT(other.ask("loginService.protectCity", {other.home.text()}), IsDone());
    const Value before = player.snapshot();
    // Each entry breaks a different rule. Twice 40 ships of type 1 are 80 where the player has 60,
    // though each group alone would fit. The cargo of -500 and 500 adds up to 0, so looking at the
    // sum would not catch it. Others name a protected planet, a speed of 0 or an unknown joint
    // attack.
    for (const Sortie& sortie : std::initializer_list<Sortie>{{"g", "1,1,40|1,1,40", {1, 100, 6}},
                                                              {"g", "1,1,-5", {1, 100, 6}},
                                                              {"g", "0,0,1", {1, 100, 6}},
                                                              {"g", "1,1,1", {1, 100, 3}},
                                                              {"g", "1,1,1", other.home},
                                                              {"g", "1,1,1", {1, 100, 6}, {}, -1, 0},
                                                              {"g", "1,1,1", {0, 99, 1}},
                                                              {"g", "1,1,1", {0, 0, 1}, {}, -1, 1, 21},
                                                              {"a", "1,1,1", {1, 100, 6}, {}, 12345},
                                                              {"y", "1,1,1", {1, 100, 1}, {5, 0, 0}},
                                                              {"y", "1,4,1", {1, 100, 1}, {-500, 500, 0}},
                                                              {"p", "1,1,1", other.home},
                                                              {"z", "1,6,1", {1, 100, 0}},
                                                              {"x", "1,1,1", {0, 1, 9}}})
        EXPECT_TRUE(send(player, sortie).isText()) << sortie.letter << sortie.units << sortie.to.text();
    // Equality with the earlier snapshot shows that no refused fleet took ships, fuel or cargo
    // with it.
    EXPECT_EQ(player.snapshot(), before);

    ASSERT_THAT(send(player, {"g", "1,1,60", {0, 0, 1}, {}, -1, 1, 22, true}), IsDone());
    // The extras cost 210 and 40 cores, which leaves 9,750.
    EXPECT_EQ(player.cores(), 10'000 - 21 * 10 - 2 * 20);
    const Value id = missions(player)[0]["ID"];
    table.now += 4 * Second;
    EXPECT_THAT(other.call("fleetService.fleetBack", {id, "乙"}), Says("不是您的"));
    EXPECT_THAT(player.call("fleetService.fleetBack", {id, "甲"}), IsDone());
    EXPECT_THAT(player.ask("loginService.moveCity", {"1:100:4", ""}), Says("舰队在外"));
    // Recalled after four seconds of flight, the fleet needs the same four seconds back.
    table.now += 4 * Second;
    EXPECT_EQ(player.ships(1), 60);
}

TEST(SandboxWar, LootLeavesTheLoserAndInsuranceMakesGoodItsLossOnce)
{
    Table table;
    Player raider(table, "甲");
    Player victim(table, "乙");
    raider.ask("loginService.duihuan", {"veteran"});
    ASSERT_THAT(send(raider, {"g", "1,3,50|1,4,2", victim.home}), IsDone());
    EXPECT_EQ(victim.call("loginService.getRefresh", {1, 101, 4})["hasNewEvent"], Value(2));
    // Moves the clock just to the arrival. The loot is then still on its way home, where the
    // raider's mission shows it, and the victim has produced next to nothing since.
    table.now += missions(victim, 1)[0]["toSec"].integer() * Second;

    const Value header = victim.call("loginService.getRefresh", {1, 101, 4})["newAttack"];
    const Value detail = newestReport(victim, 0)["detail"];
    EXPECT_EQ(header["title"], Value("防御失败"));
    EXPECT_GT(detail["winMetal"].number(), 1000);
    EXPECT_EQ(missions(raider)[0]["Metal"], detail["winMetal"]);
    // The victim began with 80,000 metal; the tolerance leaves room for what the planet produced
    // during the flight.
    EXPECT_NEAR(stock(victim, "Metal"), 80'000 - detail["winMetal"].number(), 100);
    EXPECT_LT(victim.ships(1), 5);
    // The victim's copy of the report stays closed to the raider, even by its id.
    EXPECT_TRUE(raider.ask("messageService.getMessageDetail", {header["id"]}).isText());

    const Value side = detail["defence"][0];
    const Value loss = victim.ask("insuranceService.getResource", {side["fleetbegin"], side["fleetend"]});
    // Claims the same battle twice, each time with a newly bought policy, so the second refusal is
    // due to the battle and not to a missing policy.
    for (const char* outcome : {"", "没有可以理赔"}) {
        ASSERT_THAT(victim.ask("insuranceService.buyInsurance", {1}), IsDone());
        const Value policy = victim.ask("insuranceService.getInsurance")[0]["id"];
        EXPECT_THAT(victim.ask("insuranceService.claimInsurance", {header["id"], policy}), Says(outcome));
    }
    const double metal = stock(victim, "Metal");
    // A granted claim is held until it is sent to a planet. No time passes around this call, so
    // the growth in metal is the compensation alone.
    EXPECT_THAT(victim.ask("insuranceService.addResource", {"1:101:4"}), IsDone());
    EXPECT_EQ(stock(victim, "Metal") - metal, loss["wood"].number());
}

TEST(SandboxWar, AFriendsJointAttackArrivesWithWhoeverJoinsIt)
{
    Table table;
    Player player(table, "甲");
    const Value joint = missions(player, 2)[0];
    EXPECT_EQ(player.ask("starMapService.getStarExplorer", {"1:100:4", joint["EndPlace"]})[0]["type"], Value("a"));
    // The friend's target and rand_id come from the listed mission; with them the fleet joins that
    // attack instead of starting its own.
    ASSERT_THAT(send(player, {"a", "1,1,1", Place::parse(joint["EndPlace"].text()), {}, joint["rand_id"].integer()}),
                IsDone());
    table.now += Minute;
    const Value detail = newestReport(player, 0)["detail"];
    EXPECT_EQ(detail["winner"], Value(0));
    // Both the friend and the player are listed as attackers.
    EXPECT_EQ(detail["Attack"].size(), 2);
}

TEST(SandboxWar, AJointDefenceFightsForItsHostUntilItIsRecalled)
{
    Table table({.veterans = true});
    Player guard(table, "甲");
    Player raider(table, "乙");
    // Attacks the host with a single ship, waits for the battle and returns the defenders from the
    // raider's report.
    const auto attackHost = [&] {
        EXPECT_THAT(send(raider, {"g", "1,1,1", {1, 100, 1}}), IsDone());
        table.now += Minute;
        return newestReport(raider, 0)["detail"]["defence"];
    };
    ASSERT_THAT(send(guard, {"f", "1,1,100", {1, 100, 1}}), IsDone());
    table.now += Minute;
    // Entry 0 is the host, so the guest who defends with it comes second. After the recall below
    // only the host remains.
    EXPECT_EQ(attackHost()[1]["user"], Value("甲"));
    EXPECT_EQ(newestReport(guard, 0)["title"], Value("防御胜利"));

    ASSERT_THAT(guard.call("fleetService.fleetBack", {missions(guard)[0]["ID"], "甲"}), IsDone());
    EXPECT_EQ(attackHost().size(), 1);
}

TEST(SandboxWar, TheNebulaeStartInEveryStateAndABattleMovesOnWhileWatched)
{
    Table table;
    Player player(table, "甲");
    table.now += 30 * Day;
    // States go round with the page: page 0 gives 3, page 1 gives 0, page 2 gives 1 and page 3
    // gives 2.
    for (int page = 0; page < 14; ++page)
        EXPECT_EQ(player.ask("positionService.getPosition", {0, page})[5]["status"], Value((page + 3) % 4)) << page;

    // Page 2 has status 1, a battle in progress, so there is no winner yet. Two minutes later
    // there must be one.
    const Value live = player.ask("positionService.getBattle", {"0:2:9"});
    EXPECT_EQ(live["win"], Value(""));
    EXPECT_EQ(live[live["league_one"].text()].size(), 3);
    EXPECT_EQ(player.ask("positionService.getMessageDetail", {live["report"][0]["id"]})["detail"]["Attack"].size(), 1);
    table.now += 2 * Minute;
    EXPECT_NE(player.ask("positionService.getBattle", {"0:2:9"})["win"], Value(""));
}

TEST(SandboxWar, ShardsBuyReputationAndReputationBuysItsNationsParts)
{
    Table table;
    Player player(table, "甲");
    const double rate = player.ask("positionService.getHonourRate")["exchange"].number();
    EXPECT_THAT(player.ask("positionService.exchangeHonour", {2, 2}), IsDone());
    EXPECT_THAT(player.ask("positionService.exchangeHonour", {2, 2}), Says("碎片不足"));
    EXPECT_THAT(player.ask("positionService.buyHonourItem", {5000, 1, 2}), Says("不出售"));
    EXPECT_THAT(player.ask("positionService.buyHonourItem", {6000, 26, 2}), IsDone());
    // Starts from 1,000, adds two units at the rate and takes off the 2,600 spent. The first 1,000
    // would not have paid for the parts, so the exchange has to come first.
    EXPECT_EQ(player.snapshot()["free"].number(), 1000 + 2 * rate - 2600);
}

} // namespace
} // namespace quarn::sandbox
