/*
 * Checks the order in which EventDispatcher runs its listeners and what happens when the list
 * changes during a dispatch. Two nodes, joined through eventParent, give an event a path to
 * travel, and each listener adds its own mark to a log.
 */
#include "runtime/events/EventDispatcher.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

struct Node : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }
    Node* parent = nullptr;
};

struct Dispatch : testing::Test {
    Dispatch() { child->parent = root; }
    Listener note(char mark)
    {
        return [this, mark] { log += mark; };
    }

    Ref<Node> root = make<Node>();
    Ref<Node> child = make<Node>();
    std::string log;
};

TEST_F(Dispatch, RunsCaptureThenTargetByPriorityThenBubble)
{
    const Listener twice = note('2');
    root->addEventListener("e", note('b'));
    root->addEventListener("e", note('c'), true);
    child->addEventListener("e", twice);
    child->addEventListener("e", note('3'));
    // Adding the same listener again changes nothing: it runs once, and still after the one of
    // priority 5, despite the 9 given here.
    child->addEventListener("e", twice, false, 9);
    child->addEventListener("e", note('1'), false, 5);

    child->dispatchEvent(Event("e", true));
    EXPECT_EQ(std::exchange(log, ""), "c123b");
    // Without bubbling the root's capture listener still runs, and only the b is lost.
    child->dispatchEvent(Event("e"));
    EXPECT_EQ(log, "c123");
}

TEST_F(Dispatch, ARemovedListenerStillRunsButADeadOneDoesNot)
{
    auto owner = make<Node>();
    const Listener removed = note('r');
    // The first dispatch still runs the removed listener, which gives the single r; the second no
    // longer finds it. The listener bound to owner is skipped at once, and stopPropagation keeps
    // the root's b out both times.
    child->addEventListener("e", [&](Event& event) {
        child->removeEventListener("e", removed);
        owner = nullptr;
        event.stopPropagation();
    });
    child->addEventListener("e", removed);
    child->addEventListener("e", {owner, [&] { log += 'd'; }});
    root->addEventListener("e", note('b'));

    child->dispatchEvent(Event("e", true));
    child->dispatchEvent(Event("e", true));
    EXPECT_EQ(log, "r");
}

} // namespace
} // namespace quarn
