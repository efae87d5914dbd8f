/*
 * Checks when a tip appears, where it is placed and when it goes. Two holders are registered with
 * the same tip class, so they share one render whose text changes with the target. The hover test
 * steps the clock around the delay of 400, and the tap test shows tips without waiting. The
 * manager must hold its targets weakly.
 */
#include "framework/easyui/utils/TipManager.h"

#include "framework/WidgetFixture.h"

namespace quarn::test {

namespace {

struct Tip : ITipRender {
    Tip() { field->setName("tip"); }
    void setData(const Any& data) override { field->setText(data.toString()); }
    DisplayObject* getDisplayObject() const override { return field; }
    // Nothing to release by hand: the counted reference frees the field.
    void destroy() override {}
    double getOffsetX() const override { return 0; }
    double getOffsetY() const override { return 10; }
    Ref<TextField> field = make<TextField>(200, 100);
};

class TipManagerTest : public WidgetFixture {
protected:
    TipManagerTest()
    {
        place("<holder name='a' x='580' w='40' h='40'/><holder name='b' w='40' h='40'/>");
        TipManager::setTip(find("a"), "first", tipClass<Tip>());
        TipManager::setTip(find("b"), "second", tipClass<Tip>());
    }
};

TEST_F(TipManagerTest, AHoverShowsItAfterTheDelay)
{
    UIManager::setInputMode(UIManager::INPUTMODE_NONE);
    Input::pointerMove(centerOf("b"));
    Loop::advance(399);
    // Moving to another target starts the delay anew, so 798 after the first hover there is still
    // no tip.
    Input::pointerMove(centerOf("a"));
    Loop::advance(399);
    EXPECT_EQ(find("tip"), nullptr);
    Loop::advance(1);
    // From the pointer at (600, 20) the offset of 10 gives y 30. At x 600 the tip would reach 800,
    // so it is shifted left until it ends at 640.
    EXPECT_EQ(find("tip")->getBounds(nullptr), (Rect{440, 30, 200, 100}));
    // Null for the class keeps the render and changes just the data. The centre of the tip lies
    // outside the holder, so the tip also stays while the pointer is on it.
    TipManager::setTip(find("a"), "new", nullptr);
    Input::pointerMove(centerOf("tip"));
    EXPECT_EQ(textOf("tip"), "new");
    Input::pointerMove({300, 500});
    EXPECT_EQ(find("tip"), nullptr);
}

TEST_F(TipManagerTest, TapsHandTheSharedRenderOnAndNoTargetIsKeptAlive)
{
    tap("a");
    tap("tip");
    EXPECT_EQ(textOf("tip"), "first");
    tap("b");
    EXPECT_EQ(textOf("tip"), "second");

    const WeakRef<DisplayObject> target = find("b");
    // Removal drops the last strong reference, so the weak one turns null at once.
    target->removeFromParent();
    EXPECT_EQ(target, nullptr);
    tap(Point{300, 500});
    EXPECT_EQ(find("tip"), nullptr);

    tap("a");
    // Removing the class hides its tip and also forgets the targets registered with it.
    TipManager::removeTipRender(tipClass<Tip>());
    EXPECT_FALSE(find("tip") || TipManager::containsTip(find("a")));
}

} // namespace

} // namespace quarn::test
