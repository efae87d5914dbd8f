/*
 * Checks a container that keeps all its entries but displays just the newest few, one unless told
 * otherwise. The display list and the entry list differ, so the test reads both.
 */
#include "framework/easyui/utils/ViewStack.h"

#include <gmock/gmock.h>

namespace quarn {

namespace {

TEST(ViewStack, DisplaysOnlyItsNewestEntries)
{
    const auto stack = make<ViewStack>();
    const auto displayed = [&] {
        std::string names;
        for (const DisplayObject* child : stack->children())
            names += child->name();
        return names;
    };
    for (const char* name : {"a", "b", "c", "d"}) {
        const auto entry = make<Sprite>();
        entry->setName(name);
        stack->addChild(entry);
    }
    // Adding an entry again moves it to the top instead of doubling it: b, c, d, a.
    stack->addChild(stack->getChildByName("a"));
    EXPECT_EQ(displayed(), "a");
    EXPECT_EQ(stack->numChildren(), 4);
    stack->getChildAt(3)->removeFromParent();
    EXPECT_EQ(displayed(), "d");

    stack->setMaxNumChildren(2);
    EXPECT_EQ(displayed(), "cd");
    const auto other = make<Sprite>();
    // The hidden b gets another parent but remains an entry. Removing other, which is no entry,
    // does nothing, and index 2 is d. That leaves b and c, of which c alone is displayed.
    other->addChild(stack->getChildByName("b"));
    stack->removeChild(other);
    stack->removeChildAt(2);
    EXPECT_EQ(displayed(), "c");
    EXPECT_TRUE(stack->contains(other->getChildAt(0)));
    stack->removeAll();
    EXPECT_EQ(stack->numChildren() + stack->getDisplayedNumChilren(), 0);
}

} // namespace

} // namespace quarn
