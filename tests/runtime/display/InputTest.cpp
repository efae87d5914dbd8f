/*
 * Drives Input with pointer positions and key states and checks which display objects are hit and
 * which events they receive. The fixture puts one small screen on the shared Stage and takes it
 * off again, so that a test does not leave its objects to the next. Most tests write what their
 * listeners hear into a log and compare it as a whole, which checks the order of events as well as
 * their presence. The input mode belongs to the Stage too, so a test that depends on it sets it
 * first.
 */
#include "runtime/display/Input.h"

#include "runtime/Listening.h"
#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

struct Pointer : testing::Test {
    Pointer()
    {
        screen->setName("screen");
        Stage::instance().addChild(screen);
    }
    ~Pointer() override
    {
        // One test empties this reference from inside a listener, so it may be null here.
        if (screen)
            screen->removeFromParent();
    }

    std::string targetAt(double x, double y) { return Stage::instance().targetAt({x, y})->name(); }

    void record(InputMode mode)
    {
        // The mode comes before types(), because the event names follow it: a press is touchBegin
        // under Touch and mouseDown under Mouse.
        Stage::instance().setInputMode(mode);
        const PointerTypes& types = PointerEvent::types();
        for (const auto type : {types.press, types.release, types.tap, types.rollOver, types.rollOut})
            screen->child("a")->addEventListener(type, [this](Event& event) { log += event.type() + " "; });
    }

    Ref<MovieClip> screen = Library::create(Library::define(R"(<symbol name="Test">
        <clip name="a"><box w="100" h="100" fill="clear"/><clip name="inner"><box w="10" h="10"/></clip></clip>
        <text x="50" w="100" h="100" text="label"/>
        <clip name="globe" y="200"><picture src="planet/0" hit="shape"/></clip>
    </symbol>)"));
    std::string log;
};

TEST_F(Pointer, HitsByTheInputSwitchesAndByShape)
{
    // The point (5, 5) lies in both boxes and the inner one wins. At (120, 60) only the label is
    // left, as the box ends at 100, so the hit falls to the screen. The last two points both lie
    // in the globe's picture, at (64, 64) and (2, 2), but only the first meets its shape.
    EXPECT_EQ(targetAt(5, 5), "inner");
    EXPECT_EQ(targetAt(60, 60), "a") << "a label does not block what lies under it";
    EXPECT_EQ(targetAt(120, 60), "screen");
    EXPECT_EQ(targetAt(64, 264), "globe");
    EXPECT_EQ(targetAt(2, 202), "");

    // Each switch hands the same point one level up: from inner to a, then to the screen, then to
    // nothing.
    screen->clip("a")->setMouseChildren(false);
    EXPECT_EQ(targetAt(5, 5), "a");
    screen->clip("a")->setMouseEnabled(false);
    EXPECT_EQ(targetAt(5, 5), "screen");
    screen->setVisible(false);
    EXPECT_EQ(targetAt(5, 5), "");
}

TEST_F(Pointer, OverAndOutNameTheOtherObjectAndEveryEventTheKeysHeld)
{
    Stage::instance().setInputMode(InputMode::Mouse);
    std::vector<std::string> seen;
    for (const auto type : {PointerEvent::MOUSE.over, PointerEvent::MOUSE.out, PointerEvent::MOUSE.press}) {
        screen->addEventListener(type, [&](const PointerEvent& event) {
            const DisplayObject* related = event.relatedObject;
            seen.push_back(concat(event.type(), ' ', as<DisplayObject>(event.target())->name(), ' ',
                                  related ? related->name() : "-", event.keys.ctrl ? " ctrl" : "",
                                  event.keys.shift ? " shift" : ""));
        });
    }
    Input::pointerMove({5, 5});
    // Set after the first move, so the first recorded event carries no keys. The state then holds
    // for later events until it is set again.
    Input::setKeys({.shift = true, .ctrl = true});
    Input::pointerMove({60, 60});
    Input::pointerDown({60, 60});
    Input::setKeys({});
    Input::pointerUp({60, 60});
    // Moving from inner to a gives an out and an over, each naming the other object. The first
    // over has none to name. The release is missing because nothing listens for it.
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseOver inner -", "mouseOut inner a ctrl shift",
                                              "mouseOver a inner ctrl shift", "mouseDown a - ctrl shift"}));
}

TEST_F(Pointer, AFingerTapsOnlyWithinFiftyPixelsOfTravel)
{
    record(InputMode::Touch);
    Input::pointerMove({20, 20});
    Input::pointerDown({20, 20});
    // Exactly 50 pixels from the press still counts as a tap.
    Input::pointerUp({70, 20});
    EXPECT_EQ(std::exchange(log, ""), "touchRollOver touchBegin touchEnd touchTap touchRollOut ");

    Input::pointerDown({20, 20});
    // 51 pixels away, then back to the start before the release: no tap follows, so the farthest
    // point decides and not the last.
    Input::pointerMove({71, 20});
    Input::pointerUp({20, 20});
    EXPECT_EQ(log, "touchRollOver touchBegin touchEnd touchRollOut ");
}

TEST_F(Pointer, AReleaseReachesTheStageThoughItsTargetLeftAtTheLastMoment)
{
    // The release itself brings the pointer onto the globe, whose listener then takes the whole
    // screen off the stage before the release is delivered.
    screen->child("globe")->addEventListener(PointerEvent::MOUSE.rollOver, [&] { screen->removeFromParent(); });
    const test::Listening stage(Stage::instance(), PointerEvent::MOUSE.release, [&] { log += "stage"; });
    Input::pointerDown({20, 20});
    Input::pointerUp({64, 264});
    EXPECT_EQ(log, "stage");
}

TEST_F(Pointer, AContainerMayDieWhileItIsEmptied)
{
    // A plain pointer, since another Ref would keep the container alive and defeat the test. The
    // listener gives up the fixture's reference while removeChildren is still running.
    Sprite* container = screen;
    screen->child("a")->addEventListener(Event::REMOVED_FROM_STAGE,
                                         [&] { std::exchange(screen, nullptr)->removeFromParent(); });
    container->removeChildren();
    EXPECT_EQ(Stage::instance().numChildren(), 0);
}

TEST_F(Pointer, AReleaseOutsideTheWindowEndsThePressEvenAfterAListenerThrew)
{
    record(InputMode::Mouse);
    screen->addEventListener(PointerEvent::MOUSE.press, [] { throw Error("expected by the test"); });
    const test::Listening stage(Stage::instance(), PointerEvent::MOUSE.release, [&] { log += "stage"; });
    Input::pointerMove({20, 20});
    Input::pointerDown({20, 20});
    Input::pointerUp({-5, 20});
    // The child logs mouseDown before the event bubbles to the listener that throws. The release
    // then goes to the stage without a mouseUp on the child.
    EXPECT_EQ(log, "rollOver mouseDown rollOut stage");
    EXPECT_FALSE(Input::isPressed());
    EXPECT_EQ(takeFaultCount(), 1);
}

} // namespace
} // namespace quarn
