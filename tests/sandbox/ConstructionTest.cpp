/*
 * Orders buildings, ships and research on a server in the same process and compares snapshots
 * taken before and after. Time moves only when a test adds to table.now, so two snapshots at the
 * same moment differ only by what the calls did. Refusals come back as text that Says searches for
 * a few words.
 */
#include "sandbox/Player.h"

namespace quarn::sandbox {
namespace {

double metalOf(const Value& snapshot)
{
    return snapshot["star"]["Metal"].number();
}

TEST(SandboxConstruction, ChargesTheListedCostAndProducesAtEachLevelsOwnRate)
{
    Table table;
    Player player(table, "甲");
    const Value before = player.snapshot();
    const Value row = player.ask("buildService.getList", {1, 0, "1:100:4"})[0];
    EXPECT_EQ(row["wood"], before["buildArray"][0][2]);

    ASSERT_THAT(player.call("buildService.build", {1, 100, 4, 2, 0}), IsDone());
    EXPECT_THAT(player.call("buildService.build", {1, 100, 4, 2, 0}), Says("正在升级"));
    const Value ordered = player.snapshot();
    // The lists call this resource wood and the snapshot calls it Metal. The refused second order
    // must not be charged.
    EXPECT_EQ(metalOf(ordered), metalOf(before) - row["wood"].number());
    EXPECT_EQ(ordered["NowFleeting"][0]["BuildableTime"], row["time"]);

    table.now += row["time"].integer() * Second + Hour;
    const Value after = player.snapshot();
    EXPECT_EQ(after["buildArray"][0][0], Value(2));
    // The one jump covers two rates: the old hourly rate for the seconds of building, then the new
    // one for the added hour. A build of 1800 seconds would give half an hour of the old rate and
    // a full hour of the new.
    EXPECT_NEAR(metalOf(after) - metalOf(ordered),
                before["star"]["MetalOut"].number() * row["time"].number() / 3600 + after["star"]["MetalOut"].number(),
                1);

    // Long enough to fill the store, where income stops at exactly the capacity.
    table.now += 300 * Day;
    EXPECT_EQ(metalOf(player.snapshot()), after["star"]["wood_capa"].number());
}

TEST(SandboxConstruction, RefusesUnsoundOrdersWithoutCharging)
{
    Table table;
    Player player(table, "甲");
    const Value before = player.snapshot();
    EXPECT_THAT(player.call("buildService.build", {1, 100, 4, 5, 0}), Says("等级"));
    EXPECT_THAT(player.call("buildService.build", {1, 100, 4, 1, 16}), Says("条件"));
    EXPECT_THAT(player.call("buildService.build", {1, 100, 4, 1, 20}), Says("没有这个"));
    EXPECT_THAT(player.call("fleetService.row", {"fleet", 1, 1e6, 1, 100, 4}), Says("金属不足"));
    for (const Value& amount : Value::Items{0, -3, 1.5, 1e300, "many", nullptr})
        EXPECT_TRUE(player.call("fleetService.row", {"fleet", 1, amount, 1, 100, 4}).isText()) << amount;
    // The clock has not moved, so no income can hide or imitate a charge.
    EXPECT_EQ(player.snapshot(), before);

    for (int job = 0; job < 5; ++job)
        EXPECT_THAT(player.call("fleetService.row", {"guard", 0, 1, 1, 100, 4}), IsDone());
    // The five jobs fill the queue, and research is refused by the same limit.
    EXPECT_THAT(player.ask("techService.tech", {1, 100, 4, 1, 0}), Says("队列已满"));
}

TEST(SandboxConstruction, CancelsSpeedsUpAndDemolishes)
{
    Table table({.veterans = true});
    Player player(table, "甲");
    const double metal = metalOf(player.snapshot());
    ASSERT_THAT(player.call("fleetService.row", {"fleet", 1, 100, 1, 100, 4}), IsDone());
    const Value frigates = player.snapshot()["NowFleeting"][0]["BuildingSeq"];
    EXPECT_THAT(player.call("fleetService.cancel_fleet", {1, 100, 4, "甲", frigates, "fleet"}), IsDone());
    // Cancelling does not give everything back: 1200 metal stays spent.
    EXPECT_EQ(metalOf(player.snapshot()), metal - 1200);

    // The client's slow countdown still shows 905 seconds, in the cheaper band, when 892 are left.
    ASSERT_THAT(player.call("fleetService.row", {"fleet", 13, 3, 1, 100, 4}), IsDone());
    const Value job = player.snapshot()["NowFleeting"][0];
    table.now += (job["BuildableTime"].integer() - 1165) * Second;
    const double cores = player.cores();
    // 1165 seconds were left at the last snapshot, and 1165 - 273 = 892.
    table.now += 273 * Second;
    EXPECT_THAT(player.ask("propService.useProp", {3003, "fleet", job["BuildingSeq"], 1, 100, 4}), IsDone());
    EXPECT_EQ(player.cores(), cores - 45);
    EXPECT_EQ(player.ships(13), 6);

    const Value before = player.snapshot();
    EXPECT_THAT(player.call("buildService.destroyBuild", {1, 100, 4, 17}), IsDone());
    EXPECT_THAT(player.call("buildService.destroyBuild", {1, 100, 4, 17}), Says("还没有建成"));
    EXPECT_EQ(player.snapshot()["star"]["People"].number(), before["star"]["People"].number() - 200);
}

} // namespace
} // namespace quarn::sandbox
