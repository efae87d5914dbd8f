/*
 * Checks that a sandbox world outlives its process on disk and that commands respect ownership. A
 * Table holds the world, backed here by a file when it is given a folder, and Player objects send
 * it commands by remote method name. A test that restarts a world closes one Table before it opens
 * the next on the same folder, and time passes when the test adds to table.now.
 */
#include "runtime/core/Files.h"
#include "sandbox/Player.h"
#include "support/Folders.h"

#include <filesystem>

namespace quarn::sandbox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string worldPath(const test::TempDir& folder)
{
    return concat(folder.path(), "/", WorldFile::Name);
}

TEST(SandboxServer, KeepsEveryAnsweredCommandEvenWhenTheClockRestartsEarlier)
{
    const test::TempDir folder;
    const auto readReport = [](Player& player) {
        return player.ask("messageService.getMessageDetail",
                          {player.ask("messageService.getMessageRow", {0, 0})[0]["id"]});
    };
    Value before;
    Value report;
    {
        // The inner scope ends this Table before the second one opens, because a folder serves one
        // Table at a time.
        Table table({.dataDir = folder.path(), .veterans = true});
        // Quote, backslash and angle brackets in the name must survive saving and loading, or the
        // second Player would not find the same commander.
        Player player(table, "舰长\"\\<b>");
        table.now += Hour + 1;
        ASSERT_THAT(player.call("buildService.build", {1, 100, 4, 21, 0}), IsDone());
        before = player.snapshot();
        report = readReport(player);
    }
    Table table({.dataDir = folder.path()});
    Player player(table, "舰长\"\\<b>");
    EXPECT_EQ(player.snapshot(), before);
    EXPECT_EQ(readReport(player), report);
    // BuildableTime counts seconds from the old snapshot, so waiting that long on the restarted
    // clock must finish building 21 in slot 0.
    table.now += before["NowFleeting"][0]["BuildableTime"].integer() * Second;
    EXPECT_EQ(player.snapshot()["buildArray"][0][0], Value(21));
}

TEST(SandboxServer, LeavesADamagedWorldUntouchedAndSaysSo)
{
    const test::TempDir folder;
    {
        Table table({.dataDir = folder.path()});
        const Player player(table, "甲");
        EXPECT_THAT([&] { Table({.dataDir = folder.path()}); }, ThrowsMessage<Error>(HasSubstr("Another sandbox")));
    }
    const std::string sound = *files::read(worldPath(folder));
    // Covers an empty file, a cut one, an empty world, another format, an absurd amount, an owner
    // who is no commander and a surplus list entry. A replacement that matched nothing would leave
    // the sound text, which loads, and so fail the test.
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() / 2), std::string(R"({"format":1,"world":{}})"),
          replaceAll(sound, "\"format\":1", "\"format\":2"), replaceAll(sound, "\"cores\":10000", "\"cores\":1e99"),
          replaceAll(sound, "\"owner\":\"甲\"", "\"owner\":\"乙\""),
          replaceAll(sound, "\"techs\":[", "\"techs\":[1,")}) {
        ASSERT_TRUE(files::writeAtomically(worldPath(folder), damaged));
        EXPECT_THAT([&] { Table({.dataDir = folder.path()}); }, ThrowsMessage<Error>(HasSubstr("is damaged")));
        EXPECT_EQ(files::read(worldPath(folder)), damaged);
    }
}

TEST(SandboxServer, UndoesACommandThatCannotBeSaved)
{
    const test::TempDir folder;
    Table table({.dataDir = folder.path()});
    Player player(table, "甲");
    const Value before = player.snapshot();
    std::filesystem::remove(worldPath(folder));
    // A directory now stands at the file's path, so the save that follows the command cannot put a
    // file there.
    std::filesystem::create_directories(worldPath(folder) + "/in-the-way");
    EXPECT_THAT(player.call("buildService.build", {1, 100, 4, 2, 0}), Says("存档写入失败"));
    EXPECT_EQ(player.snapshot(), before);
}

TEST(SandboxServer, RefusesWhatIsNotTheCallersOwn)
{
    Table table;
    Player first(table, "甲");
    Player second(table, "乙");
    EXPECT_THAT(second.call("loginService.DoLogin", {0, "甲", ""}), Says("其他指挥官"));
    EXPECT_THAT(second.call("buildService.build", {1, 100, 4, 2, 0}), Says("不是您的星球"));
    EXPECT_THAT(second.call("loginService.getRefresh", {1, 100, 4}), Says("不是您的星球"));
    // Asking for a foreign planet still answers with a star of the caller.
    EXPECT_EQ(second.snapshot(first.home.text())["star"]["Username"], Value("乙"));
    EXPECT_TRUE(second.call("loginService.user", {"1"}).isRecord()) << "a text would be taken for a name";
    EXPECT_EQ(second.call("loginService.userLogin_ios_new", {"甲", "乙|sandbox", 2}), Value(false));

    const Value order = first.call("loginService.pay_ruvo", {"1", "甲", 300, 0, "1"})["trade_no"];
    EXPECT_THAT(second.call("platformService.settleOrder", {order, 300}), Says("没有这个订单"));
    EXPECT_THAT(first.call("platformService.settleOrder", {order, 300}), IsDone());
    EXPECT_THAT(first.call("platformService.settleOrder", {order, 300}), Says("没有这个订单"));
    // The order pays once: a second payment would widen this gap.
    EXPECT_EQ(first.cores() - second.cores(), 31'000);
}

} // namespace
} // namespace quarn::sandbox
