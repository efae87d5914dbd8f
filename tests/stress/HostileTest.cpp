/*
 * Feeds the client wrong answers through a scripted gateway and checks that it always finds its
 * way back to the main screen without an exception. One group spoils the answer to a single method
 * at a time, the other the whole snapshot that all screens draw from. Both go through the same
 * cycle: set up the bad answer, make the client ask for it, tap about with commands refused, then
 * mend the gateway and recover. All chance comes from seeds based on the test's parameter, so a
 * failure can be repeated.
 */
#include "drive/Finder.h"
#include "framework/amf/AMFService.h"
#include "play/GameTest.h"
#include "play/Roads.h"
#include "play/Tour.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "sandbox/Platform.h"
#include "sandbox/services/Services.h"
#include "stress/Effort.h"
#include "stress/Spoiler.h"
#include "stress/Targets.h"
#include "support/Json.h"

namespace quarn::test {
namespace {

/// The parameter is an index into a table, and seeds all chance.
class HostileGateway : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Commands stop short of the sandbox, so that stray taps leave the world as the roads expect it.
    void refuseCommands(std::string_view except = {})
    {
        // Methods ending in "Detail" are left working although they count as commands. The
        // exception is for the method under test, whose scripted answer must stay in place.
        for (const sandbox::Method* method : sandbox::allMethods()) {
            if (method->kind == sandbox::Method::Command && method->name != except && !method->name.ends_with("Detail"))
                gateway.fault(method->name, "维护中");
        }
    }

    /// Looks at the screen, and taps some of its rows, tabs and buttons.
    void use(int taps)
    {
        // An open message would cover the screen, so it is closed before anything is drawn or
        // tapped.
        tapIfPossible("Lib_Alert/doBtn");
        host().render();
        if (taps == 0)
            return;
        // A tap may close the last screen, so its presence is tested again each time.
        while (taps-- > 0 && topScreen())
            tapAnyControl(*topScreen());
        skip(1000); // countdowns tick
        host().render();
    }

    /// Mends the gateway, and expects a way back and no exception on the whole road.
    bool recover()
    {
        // The gateway is mended first, because the way back may itself need answers.
        gateway.forgetAll();
        gateway.takeCalls();
        const bool isBack = findWayToMainScreen();
        EXPECT_TRUE(isBack) << replaceAll(text("").substr(0, 500), "\n", "|");
        // A client that has returned to the main screen still fails if an exception was caught on
        // the way.
        const int faults = takeFaultCount();
        EXPECT_EQ(faults, 0);
        return isBack && faults == 0;
    }

    // Every parameter has a block of 4096 seeds: parameter 2 starts at 8192. Blocks stay apart as
    // long as a test draws fewer than that.
    int nextSeed() { return GetParam() * 4096 + m_seeds++; }

    Tour tour{*this};

private:
    void tapAnyControl(DisplayObject& screen)
    {
        std::vector<DisplayObject*> rows;
        std::vector<DisplayObject*> buttons;
        for (DisplayObject* object : visibleTree(screen)) {
            const auto* control = as<Sprite>(object);
            // Rows are known by "Cell" in their symbol's name. Close buttons are left out, so that
            // the taps stay on the screen longer.
            if (object->symbolName().find("Cell") != std::string::npos)
                rows.push_back(object);
            else if (control && control->isButtonMode() && !describe(*object).ends_with("closeBtn"))
                buttons.push_back(object);
        }
        // Where there are rows, they are chosen about half of the time; otherwise a button is.
        // With neither, nothing is tapped, which also avoids a remainder by zero.
        const auto& choices = !rows.empty() && m_dice() % 2 == 0 ? rows : buttons;
        if (!choices.empty())
            tap(visibleBounds(*choices[m_dice() % choices.size()]).center());
        tapIfPossible("Lib_Alert/doBtn");
    }

    std::mt19937 m_dice{static_cast<unsigned>(GetParam())};
    int m_seeds = 0;
};

/// The other commands are answered with a flag, a number or a text, and so need never be carried out.
bool hasMembers(const std::string& fullName)
{
    static const std::set<std::string> commands{"userLogin_new", "userLogin_ios_new", "pay_ruvo",       "moveCity",
                                                "getMailDetail", "getMessageDetail",  "getStarExplorer"};
    // Only the last part of the name is compared, so the service's prefix does not matter. The
    // sandbox must know the method, as the result is used without a check.
    return sandbox::findMethod(fullName)->kind == sandbox::Method::Query
           || commands.contains(split(fullName, ".").back());
}

std::string cutPacket()
{
    // The packet begins correctly and lacks its last 8 bytes, so reading fails in the middle of
    // the content.
    const std::string whole = amf::encodePacket({.messages = {{"/1/onResult", "null", json("{'page': [1, 2]}")}}});
    return whole.substr(0, whole.size() - 8);
}

class HostileAnswer : public HostileGateway {
protected:
    void attack(const Target& target)
    {
        SCOPED_TRACE(concat(target.method, " by ", target.steps));
        m_target = &target;
        m_hasFailed = false;
        const std::string method = concat("nebrath.", target.method);

        // Plain values of the wrong kind come first: nothing, a flag, a number and a text with an
        // open tag.
        for (const Value& answer : {Value(nullptr), Value(false), Value(7), Value("<b>不行")})
            attempt(answer, 1);
        attempt("a fault", [&] { gateway.fault(method, json("{'faultString': 7}")); });
        attempt("a cut packet", [&] { gateway.raw(method, cutPacket()); });
        for (int round = 0; round < effort(1, 12); ++round) {
            const int seed = nextSeed();
            attempt(Spoiler(seed, seed).oddity(), 1);
        }

        Value good;
        // Lets the real answer pass unchanged and keeps a copy. It stays null for methods without
        // members, and the damage below is then skipped.
        if (hasMembers(method))
            attempt("the good answer", [&] { gateway.alter(method, [&](Value answer) { return good = answer; }); });
        if (good.isList() || good.isRecord()) {
            // The round picks the kind of damage, and a new seed its details.
            for (int round = 0; round < Spoiler::DamageCount * effort(2, 16); ++round)
                attempt(Spoiler(round, nextSeed()).spoil(good), effort(3, 6));
        }
        attempt(Silence, [&] { gateway.silence(method); });
    }

private:
    static constexpr std::string_view Silence = "silence";

    void attempt(const Value& answer, int taps)
    {
        // The script holds a reference to the answer, which is fine because it runs before this
        // call returns.
        const auto script = [&] { gateway.answer(m_target->method, answer); };
        attempt(answer.toJson(), script, taps);
    }

    /// Makes the client call the method, which `script` answers. One failure is enough for a target.
    void attempt(std::string_view answer, const std::function<void()>& script, int taps = 0)
    {
        // The flag is raised at the start and lowered only after a full recovery, so leaving early
        // by any path counts as a failure. Later attempts on this target are then skipped.
        if (std::exchange(m_hasFailed, true))
            return;
        SCOPED_TRACE(answer.substr(0, 2000));
        const bool wasCalled = provoke(script);
        if (answer == Silence) {
            gateway.forgetAll(); // a second call may be waiting behind the first
            skip(AMFService::TIMEOUT + 1000);
        }
        // Commands are refused only now, since the road to the target may need them to work.
        refuseCommands(m_target->method);
        use(taps);
        // The recovery stands first so that it runs even when the method was not called.
        m_hasFailed = !recover() || !wasCalled;
    }

    bool provoke(const std::function<void()>& script)
    {
        if (!m_target->givenMethod.empty())
            gateway.answer(m_target->givenMethod, json(m_target->givenAnswer));
        try {
            // The road is walked with good answers up to its last input, which is kept back. Only
            // then is the bad answer set and the list of calls emptied, so that what follows
            // belongs to that input alone.
            const Tour::Input makeCall = m_target->callProxy ? m_target->callProxy : tour.approach(m_target->steps);
            script();
            calls();
            makeCall();
            wait(10);
        } catch (const Error& error) {
            ADD_FAILURE() << error.what() << ' ' << message();
            return false;
        }
        const bool wasCalled = std::ranges::count(calls(), concat("nebrath.", m_target->method), &RemoteCall::method);
        EXPECT_TRUE(wasCalled) << message();
        return wasCalled;
    }

    const Target* m_target = nullptr;
    bool m_hasFailed = false;
};

TEST_P(HostileAnswer, BreaksNothing)
{
    const Area& area = areas()[GetParam()];
    settings.tutorial = sandbox::Tutorial::Short;
    enterGame(area.isTutorial ? Start::Newcomer : Start::Veteran);
    // All targets of an area share one client, so each attack starts from wherever the last one
    // recovered to.
    for (const Target& target : area.targets)
        attack(target);
}

INSTANTIATE_TEST_SUITE_P(Area, HostileAnswer, testing::Range(0, static_cast<int>(areas().size())),
                         [](const auto& row) { return std::string(areas()[row.param].name); });

TEST(HostileAnswers, CoverEveryMethod)
{
    std::set<std::string_view> covered;
    for (const Area& area : areas()) {
        for (const Target& target : area.targets)
            covered.insert(target.method);
    }
    for (const sandbox::Method* method : sandbox::allMethods()) {
        // The settling of orders is the one method that the client does not call itself, so it
        // must not be in the table.
        const bool isClients = concat("nebrath.", method->name) != sandbox::SettleOrderMethod;
        EXPECT_EQ(covered.contains(method->name), isClients) << method->name;
    }
    // The loop above cannot notice a target that the sandbox does not know. The total does, and
    // has to be raised with every new method.
    EXPECT_EQ(covered.size(), 139u);
}

/// Every screen shows what the snapshot and the refresh have left in the model.
class HostileSnapshot : public HostileGateway {
public:
    // The roads are dealt out in turn: share 1 takes roads 1, 5, 9 and so on.
    static constexpr int Shares = 4;
    /// Without these the snapshot is refused whole, or is that of somebody else or of a first login.
    static inline const std::set<std::string> Identity{"user",     "star",     "stars",  "StarXYZ",
                                                       "position", "Username", "iflogin"};
};

TEST_P(HostileSnapshot, BreaksNoScreen)
{
    enterGame();
    // Orders and fleets are set going first, so that the snapshot has entries to damage.
    for (const char* errand : {"ordering", "setting-out"})
        tour.follow(concat("after ", errand));
    int finished = 0;
    int brokenOff = 0;
    for (int round = 0; round < effort(1, 12); ++round) {
        for (std::size_t index = GetParam(); index < roads().size(); index += Shares) {
            const int seed = nextSeed() + round;
            SCOPED_TRACE(concat(roads()[index].name, ", seed ", seed));
            // Needed in every round, because recovering clears all that the gateway was told.
            refuseCommands();
            // Both methods use the same seed. It is captured by value, since the gateway keeps the
            // function after this statement.
            for (const char* method : {"DoLogin", "getRefresh"})
                gateway.alter(method, [seed](const Value& good) { return Spoiler(seed, seed, Identity).spoil(good); });
            tap("refreshBtn");
            try {
                tour.follow(roads()[index].steps);
                ++finished;
            } catch (const Error&) {
                ++brokenOff; // the bad figures have changed a screen on the way
            }
            use(effort(3, 6));
            // Stops at the first failed recovery, as the next road would start from a broken
            // client.
            ASSERT_TRUE(recover());
        }
    }
    // A road that breaks off early tests little, so more of them must be walked to the end than
    // not.
    EXPECT_GT(finished, brokenOff);
}

INSTANTIATE_TEST_SUITE_P(Share, HostileSnapshot, testing::Range(0, HostileSnapshot::Shares));

} // namespace
} // namespace quarn::test
