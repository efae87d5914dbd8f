/*
 * Exercises the notification bus with mediators, the mediator map and command chains, and finally
 * the text drawn from a failure's body. Handlers append words to one shared log, whose order is
 * compared. Sender is a single shared instance, so a handler registered by hand has to be removed
 * before its test ends.
 */
#include "framework/Hearing.h"
#include "framework/easymvc/Sender.h"
#include "framework/easymvc/utils/MediatorMap.h"
#include "framework/easymvc/utils/MultiCommand.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "support/Json.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

class Bus : public testing::Test {
protected:
    // "plain" reaches handleNotification(), "routed" a member of its own and "late" a callback
    // added by listen(). They log the name, the type and a fixed word, which tells the routes
    // apart.
    class Screen : public Mediator {
    public:
        explicit Screen(Ref<DisplayObject> view = nullptr)
            : Mediator(std::move(view), {"plain", {"routed", &Screen::_onRouted}})
        {
            listen({{"late", {this, [] { log += "late "; }}}});
        }
        void handleNotification(const Notification& notification) override { log += notification.getName() + ' '; }

    private:
        void _onRouted(const Notification& notification) { log += notification.getType() + ' '; }
    };

    // Outlives a test, so words left unread would turn up in the next take().
    static inline std::string log;

    // Captures the pointer and not a copy, so the word has to outlive the handler, as a literal
    // does.
    static auto note(const char* word)
    {
        return [word] { log += concat(word, ' '); };
    }
    static std::string take() { return std::exchange(log, {}); }
    static void send(std::string_view name) { Sender::getInstance().sendNotification(name, {}, "type"); }

    Sender& bus = Sender::getInstance();
};

TEST_F(Bus, DeliversDepthFirstToThoseRegisteredWhenItWasSent)
{
    const NotificationHandler removed = note("removed");
    const NotificationHandler added = note("added");
    const test::Hearing inner("inner", note("inner"));
    const test::Hearing outer("outer", [&] {
        bus.removeNotification("outer", removed);
        bus.addNotification("outer", added);
        send("inner");
    });
    bus.addNotification("outer", removed);
    // Registering the same handler twice adds nothing: it is called once, and one removal ends it.
    bus.addNotification("outer", removed);
    send("outer");
    // The nested send finishes before the next "outer" handler runs. Delivery follows the list as
    // it was at the send, so the removed handler is still called and the added one is not.
    EXPECT_EQ(take(), "inner removed ");
    send("outer");
    send("nobody");
    EXPECT_EQ(take(), "inner added ");
    EXPECT_THROW(Sender(), Error);
    bus.removeNotification("outer", added);
}

TEST_F(Bus, AMediatorKeepsItsPlaceAndHearsNothingOnceDestroyedOrDead)
{
    const auto screen = make<Screen>();
    const test::Hearing after("routed", note("after"));
    // The temporary dies at the end of this statement and must not hear the send below.
    make<Screen>()->setAlwaysHandleNotification(true);
    send("plain");
    EXPECT_EQ(take(), "");

    screen->setAlwaysHandleNotification(true);
    for (const char* name : {"plain", "routed", "late"})
        send(name);
    // The screen answers before the hearing made after it, so its place dates from its
    // construction, not from the switch above.
    EXPECT_EQ(take(), "plain type after late ");

    screen->destroy();
    send("late");
    EXPECT_EQ(take(), "");
}

TEST_F(Bus, AMediatorHearsWhileItsViewIsOnTheStageEvenHidden)
{
    const auto view = make<MovieClip>();
    const auto screen = make<Screen>(view);
    send("plain");
    view->setVisible(false);
    Stage::instance().addChild(view);
    send("late");
    view->removeFromParent();
    send("routed");
    EXPECT_EQ(take(), "late ");
}

TEST_F(Bus, TheMapBuildsAScreenOnceAndKeepsTheFirstEntry)
{
    MediatorMap map;
    map.addMediator("a", mediatorClass<Screen>());
    // Had this entry replaced the first, the cast below would give null.
    map.addMediator("a", make<Mediator>());
    const Ref<Screen> screen = as<Screen>(map.getMediator("a"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(map.getMediator("a"), screen.get());
    map.removeMediator("a");
    EXPECT_EQ(map.getMediator("a"), nullptr);
}

TEST_F(Bus, AChainHoldsItselfAndWaitsForItsNamesOrFiveMilliseconds)
{
    WeakRef<MultiCommand> weak;
    {
        const auto chain = make<MultiCommand>();
        weak = chain;
        chain->addCommand([] { send("done"); }, "done"); // sent during the call, so not seen
        chain->addCommand(note("second"), "done", "failed");
        chain->addCommand(note("third"));
        chain->addCommand(note("fourth"));
        chain->run();
        // Neither a second run() nor a command added during the run has any effect.
        chain->run();
        chain->addCommand(note("ignored"));
    }
    send("failed");
    EXPECT_EQ(take(), "");
    send("done");
    EXPECT_EQ(take(), "second ");
    // Either name releases the second command. The third has no names and waits 5 ms, so the
    // "done" that follows changes nothing.
    send("failed");
    send("done");
    Loop::advance(4);
    EXPECT_EQ(take(), "third ");
    Loop::advance(1);
    EXPECT_EQ(take(), "fourth ");
    // The last command has its 5 ms too, after which the chain lets go of itself.
    Loop::advance(5);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(take(), "");
}

TEST_F(Bus, ADestroyedChainStaysStillAndCanRunAgain)
{
    const auto chain = make<MultiCommand>();
    // Destroying the chain from its own command also discards the queue, so "never" does not
    // appear in the later run.
    chain->addCommand([&] { chain->destroy(); }, "done");
    chain->addCommand(note("never"));
    chain->run();
    send("done");
    EXPECT_FALSE(chain->isRunning());

    // Restarted by an earlier handler of the very notification that it was waiting for.
    const test::Hearing restart("done", [&] {
        chain->destroy();
        chain->addCommand(note("again"), "other");
        chain->addCommand(note("last"));
        chain->run();
    });
    chain->addCommand(note("first"), "done");
    chain->run();
    send("done");
    // The old wait for "done" belongs to the delivery in progress but must not push the restarted
    // chain past "again", which waits for "other".
    EXPECT_EQ(take(), "first again ");
    send("other");
    EXPECT_EQ(take(), "last ");
    Loop::advance(5);
}

TEST(Notification, EveryFailureHasAText)
{
    // The fallback for a missing, false or blank body, an empty error, or an object without a
    // usable text.
    const std::string general = "操作失败，请稍后重试！";
    const std::pair<Any, std::string> cases[] = {
        {"资源不足", "资源不足"},
        {Value("资源不足"), "资源不足"},
        {Error("坐标错误"), "坐标错误"},
        {test::json("{'code': 'Server.Error', 'description': '维护中'}"), "维护中"},
        {test::json("{'faultString': '维护中'}"), "维护中"},
        {test::json("{'LeagueInfo': -1}"), general},
        {Value(false), general},
        {Value(" "), general},
        {Error(""), general},
        {Any(), general},
    };
    for (const auto& [body, text] : cases)
        EXPECT_EQ(Notification("failed", body).bodyText(), text);
}

} // namespace
} // namespace quarn
