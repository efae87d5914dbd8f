/*
 * Checks rules that hold across the whole list of server methods instead of testing one method at
 * a time. It compares the names written in the client's sources with the server's list, calls each
 * method without a login, and then calls each with random arguments.
 */
#include "runtime/core/Files.h"
#include "runtime/core/Numbers.h"
#include "sandbox/Player.h"
#include "sandbox/services/Services.h"
#include "support/Folders.h"

namespace quarn::sandbox {
namespace {

TEST(SandboxMethods, EveryMethodThatTheClientNamesIsAnswered)
{
    int named = 0;
    for (const std::string& path : files::list(test::sourceDir() + "/src/game", ".cpp")) {
        const std::vector<std::string> pieces = split(*files::read(path), "\"nebrath.");
        // The piece before the first match holds no name, so the loop starts at 1. The split
        // removes the prefix, which is put back for findMethod.
        for (std::size_t index = 1; index < pieces.size(); ++index, ++named) {
            const std::string name = "nebrath." + pieces[index].substr(0, pieces[index].find('"'));
            EXPECT_TRUE(findMethod(name)) << name << " in " << path;
        }
    }
    // Keeps the test from passing when the scan finds nothing.
    EXPECT_GT(named, 100);
}

TEST(SandboxMethods, NoneButTheLoginsAnswersAStranger)
{
    Table table;
    const Player player(table, "甲");
    std::vector<std::string_view> open;
    for (const Method* method : allMethods()) {
        // Made anew for each method, because a login writes its own token into this string.
        std::string token = "guessed";
        const amf::Message call = {concat("nebrath.", method->name), "/1", Value::list(Value::Items(6, "甲"))};
        if (!testing::Value(table.server.answer(call, token).body, Says("重新登录")))
            open.push_back(method->name);
    }
    EXPECT_THAT(open, testing::UnorderedElementsAre("loginService.getServer_new", "loginService.userLogin_ios_new",
                                                    "loginService.userLogin_new", "loginService.userReg"));
}

/// An exception other than a refusal is reported as a fault, which fails the test.
TEST(SandboxMethods, OddArgumentsAreRefusedAndNeverBreakTheWorld)
{
    const Value::Items odd = {0,       1,        2,       3,   4,        100,       -1,           1000,      1101,
                              1e12,    1e300,    NaN,     0.5, true,     nullptr,   "",           "1:100:4", "0:1:9",
                              "fleet", "林远航", "1,1,5", "g", "1|-1|0", "f1#5@g#", Value::list()};
    Table table({.veterans = true});
    Player player(table, "甲");
    ASSERT_THAT(player.ask("leagueService.createLeague", {"远航"}), IsDone());
    Dice dice;
    for (const Method* method : allMethods()) {
        for (int round = 0; round < 8; ++round) {
            // The pool mixes usable values with broken ones, so that some calls get past the first
            // checks. caller must stay below 26.
            Value::Items args(26);
            std::ranges::generate(args, [&] { return dice.pick(odd); });
            // A negative caller means that the method takes no commander's name.
            if (method->caller >= 0)
                args[static_cast<std::size_t>(method->caller)] = player.name;
            player.call(method->name, args);
        }
        table.now += Hour;
    }
    EXPECT_GE(player.cores(), 0);
    EXPECT_TRUE(player.snapshot().isRecord());
}

} // namespace
} // namespace quarn::sandbox
