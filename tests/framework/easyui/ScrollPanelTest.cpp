/*
 * Checks that a scroll panel follows the size of whatever its render draws, and that it scrolls by
 * drag in touch mode and by wheel in mouse mode. Sheet stands in for a real render: its data sets
 * its height, which lets a test resize the content with one setData call. The content sits at y 0
 * at the top and moves to negative positions, down to the view height minus the content height.
 * The text area is checked on the same viewport.
 */
#include "framework/easyui/ScrollPanel.h"

#include "framework/WidgetFixture.h"
#include "framework/easyui/AbstractScrollPanelRender.h"
#include "framework/easyui/TextArea.h"
#include "runtime/core/Numbers.h"

namespace quarn::test {

namespace {

using ScrollPanelTest = BothModesFixture;
QUARN_IN_BOTH_MODES(ScrollPanelTest);

/// Is as high as its data says.
struct Sheet : AbstractScrollPanelRender {
    Sheet()
        : AbstractScrollPanelRender(make<Sprite>())
    {}
    // The hit area alone gives the empty sprite a size to measure. Without data the height is 0.
    void doRender(const Any& data) override { clip().setHitArea({0, 0, 300, data.valueOr(0.0)}); }
};

TEST_P(ScrollPanelTest, FollowsItsRendersSize)
{
    const auto panel = ScrollPanel::createScrollPanelOnStage(
        place("<list w='300' h='200'><box name='background' x='-5' y='-5' w='9' h='9' fill='white'/></list>"));
    const Sprite* content = panel->getViewport()->getContent();
    EXPECT_EQ(find("verticalIndicator") != nullptr, UIManager::isTouchMode());
    EXPECT_EQ(find("verticalScrollBar") == nullptr, UIManager::isTouchMode());

    const auto sheet = make<Sheet>();
    panel->setRender(sheet);
    sheet->setData(500);
    // The background keeps its y of -5 and stretches to the lower edge of the panel: 200 + 5 =
    // 205.
    EXPECT_DOUBLE_EQ(find("background")->height(), 205);
    // The lowest position is 200 - 500 = -300, so -900 is cut to that. When the sheet shrinks to
    // 250, the position follows to -50.
    panel->moveVerticalTo(-900);
    EXPECT_EQ(content->y(), -300);
    EXPECT_TRUE(find("thumb")->isVisible());
    sheet->setData(250);
    EXPECT_EQ(content->y(), -50);

    // The replaced sheet loses its data and its parent; the local reference keeps it alive for
    // that check.
    panel->setRender(make<Sheet>());
    EXPECT_EQ(content->y(), 0);
    EXPECT_FALSE(sheet->getData().hasValue() || sheet->getDisplayObject()->parent());
    panel->setFitContentHeight(true);
    panel->getRender()->setData(150);
    EXPECT_EQ(panel->getViewport()->height(), 150);
    EXPECT_FALSE(find("thumb")->isVisible());
}

TEST_P(ScrollPanelTest, ScrollsByTheInputOfItsMode)
{
    const auto panel = ScrollPanel::createScrollPanelOnStage(place("<list w='300' h='200'/>"));
    const Sprite* content = panel->getViewport()->getContent();
    panel->setRender(make<Sheet>());
    panel->getRender()->setData(2000);

    Input::pointerMove({100, 100});
    Input::wheel(-1);
    EXPECT_EQ(content->y(), UIManager::isTouchMode() ? 0 : -20);
    // The pointer stays down after this pull. In touch mode the 100 pixels move the content by
    // 240; in mouse mode a drag over the content does nothing.
    pull({{100, 180}, {100, 80}});
    EXPECT_EQ(content->y(), UIManager::isTouchMode() ? -240 : -20);
    EXPECT_EQ(panel->getController()->isAdjusting(), UIManager::isTouchMode());
    release();
    // Lets the motion after the release run out, since isAdjusting() has to be false at the end.
    settle();
    if (!UIManager::isTouchMode()) {
        // The wheel must also work over the bar, by the same 20 as over the content.
        Input::pointerMove(centerOf("track"));
        Input::wheel(-1);
        EXPECT_EQ(content->y(), -40);
    }
    EXPECT_FALSE(panel->getController()->isAdjusting());
}

TEST_P(ScrollPanelTest, ATextAreaScrollsToTheEndOfTheTextJustSet)
{
    const auto area = TextArea::createTextAreaOnStage(place("<textarea w='300' h='100'/>"));
    const TextField* field = area->getTextField();
    for (const int lines : {10, 30}) {
        area->setText(join(std::vector<std::string>(lines, "一行"), "\n"));
        // MaxReal asks for the end. It is called before settle(), so the panel has to measure the
        // text just set and not the height of the text before it.
        area->moveVerticalTo(MaxReal);
        settle();
        EXPECT_LT(area->getViewport()->getContent()->y(), -100);
        EXPECT_NEAR(field->getBounds(area).bottom(), 100, 0.01);
        EXPECT_FALSE(field->isTruncated());
        screen->removeFromParent(); // the second round runs off the stage
    }
}

} // namespace

} // namespace quarn::test
