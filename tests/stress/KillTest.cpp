/*
 * Kills the sandbox server at varying moments and checks after each restart that no answered
 * purchase was lost. The rounds share one data directory, and each leaves in `least` and `most`
 * the two balances that the next login may show. The first round only sets these up.
 */
#include "play/Child.h"
#include "runtime/core/Random.h"
#include "runtime/time/Loop.h"
#include "sandbox/Platform.h"
#include "stress/Effort.h"
#include "support/Caller.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace quarn::test {
namespace {

constexpr const char* Name = "幸存者";

/// Logs in, creating the commander the first time, and returns the snapshot.
Value logIn(Caller& caller)
{
    const Value account = caller.call("loginService.userLogin_ios_new", {Name, sandbox::ticketOf(Name), 2})["userid"];
    if (caller.call("loginService.user", {account}) == Value("new"))
        caller.call("loginService.register", {Name, "assets/player/p_2.jpg", account, "32"});
    return caller.call("loginService.DoLogin", {0, Name, ""});
}

TEST(Kills, TheSandboxLosesNoCommandThatItAnswered)
{
    const TempDir world;
    double least = 0;
    double most = 0;
    for (int kill = 0; kill <= effort(12, 200); ++kill) {
        SandboxChild server({"--data-dir", world.path(), "--veterans"});
        const auto caller = make<Caller>(server.address());
        const Value snapshot = logIn(*caller);
        const double cores = snapshot["user"]["moneyPoint"].number();
        ASSERT_GT(cores, 0) << snapshot;
        if (kill > 0) {
            ASSERT_THAT(cores, testing::AnyOf(least, most)) << "after kill " << kill;
        }

        // Each purchase takes one star core, so the balance counts the commands that were carried out.
        const Value::Items purchase{Name, snapshot["star"]["StarXYZ"], "1|0|0"};
        // In round 5 with 100 cores, two answered purchases bring `most` to 98, and `least`
        // becomes 97.
        most = cores;
        for (int answered = kill % 3; answered > 0; --answered, --most)
            ASSERT_EQ(caller->call("loginService.buyCityResource", purchase), Value(true));
        least = most - 1;
        caller->send("loginService.buyCityResource", purchase);
        // The random number of polls varies how far the last command has come when the kill
        // strikes.
        for (double turns = Random::real() * 12; turns > 1; --turns)
            Loop::pollIo(1);
        server.kill();
        // An answer that arrived is binding, so the next login may then show only the lower
        // balance.
        if (caller->await() == Value(true))
            most = least;
    }
}

} // namespace
} // namespace quarn::test
