/*
 * Checks the scroll bar, the timer type behind held buttons and the passive scroll indicator. The
 * expected positions follow from the range: the thumb takes the share of the track that the extent
 * has of the whole range, and the rest of the track maps to the values. Time moves only through
 * Loop, so steps of a hold can be checked to the millisecond.
 */
#include "framework/easyui/ScrollBar.h"

#include "framework/WidgetFixture.h"
#include "framework/easyui/ScrollIndicator.h"

namespace quarn::test {

namespace {

/// Runs upright and lying. The bar is 232 long with arrows of 16, which leaves a track of 200.
class ScrollBarTest : public MouseFixture, public testing::WithParamInterface<bool> {
protected:
    // The members are built before this body runs, so the first paint already finds the bar on the
    // stage.
    ScrollBarTest() { paint(); }

    Point along(double position) const { return axis.vertical ? Point{8, position} : Point{position, 8}; }

    Axis axis{GetParam()};
    Ref<ScrollBar> bar = ScrollBar::createScrollBarOnStage(
        place(concat("<scrollbar length='232' vertical='", GetParam(), "'/>")), GetParam(), 0, 150, 200, 500);
};
INSTANTIATE_TEST_SUITE_P(, ScrollBarTest, testing::Bool());

TEST_P(ScrollBarTest, TheThumbShowsTheRangeAndDragsIt)
{
    // The thumb is 200 / 500 of the track of 200, so 80 long. Value 150 of at most 300 puts it
    // halfway along the remaining 120, and the arrow adds 16: 76.
    EXPECT_EQ(axis.start(find("thumb")), 76);
    EXPECT_DOUBLE_EQ(axis.length(find("thumb")), 80);
    // 20 of the 120 free pixels are worth 50 of the 300 values, so 150 becomes 200.
    pull({along(100), along(120)});
    EXPECT_EQ(bar->getValue(), 200);
    EXPECT_TRUE(bar->isAdjusting() && find("thumbPress"));
    Input::pointerMove(along(600));
    release();
    Input::pointerMove(along(20));
    EXPECT_EQ(bar->getValue(), 300);
    EXPECT_TRUE(!bar->isAdjusting() && find("thumbNormal"));
    Input::wheel(1);
    EXPECT_EQ(bar->getValue(), 295);

    // Two arrows of 16 do not fit into 30, so they overlap: the far one starts at 30 - 16 = 14.
    bar->setSize(axis, 30);
    paint();
    EXPECT_EQ(axis.start(find("inBtn")), 14);
    bar->setRange(0, 0, 200, 200, false);
    EXPECT_FALSE(find("thumb")->isVisible() || as<Button>(find("inBtn"))->isEnabled());
}

TEST_P(ScrollBarTest, AClickStepsOnceAndAHoldRepeats)
{
    tap("deBtn");
    EXPECT_EQ(bar->getValue(), 149);
    // Presses without letting go. The hold steps at 500, 700 and 900, which takes 149 to 152.
    pull({centerOf("inBtn")});
    Loop::advance(499);
    EXPECT_EQ(bar->getValue(), 149);
    Loop::advance(401);
    EXPECT_EQ(bar->getValue(), 152);
    EXPECT_TRUE(bar->isAdjusting());

    // Away from the arrow the hold pauses, so settle() adds nothing. Coming back and letting go
    // adds one step.
    Input::pointerMove({400, 400});
    settle();
    Input::pointerMove(centerOf("inBtn"));
    Loop::advance(1);
    release();
    EXPECT_EQ(bar->getValue(), 153);
    EXPECT_FALSE(bar->isAdjusting());

    bar->setBlockIncrement(50);
    pull({along(40)}); // over the value 60
    // Paging goes 153, 103, 53 and ends once the value has passed 60, with no timer left although
    // the pointer is still down.
    settle();
    EXPECT_EQ(bar->getValue(), 53);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST(HoldTicker, WithoutRepeatItFiresOnce)
{
    const auto ticker = make<easyui::Ticker>(500, 200, false);
    std::vector<Millis> times;
    ticker->addTickerEvent([&] { times.push_back(Loop::now()); });
    ticker->start();
    Loop::advance(300);
    // A restart waits the full 500 again: 300 + 500 = 800.
    ticker->restart();
    Loop::advance(2000);
    EXPECT_THAT(times, ElementsAre(800));
    EXPECT_FALSE(ticker->isRunning());
}

using ScrollIndicatorTest = WidgetFixture;

TEST_F(ScrollIndicatorTest, ShowsTheWindowAndTakesNoInput)
{
    const auto indicator =
        ScrollIndicator::createScrollIndicatorOnStage(place("<indicator w='5' h='400'/>"), true, 0, 250, 200, 1000);
    indicator->setEnabled(false);
    indicator->setEnabled(true);
    paint();
    // The length is 200 / 1000 of 400, and the start is 250 / 800 of the free 320.
    EXPECT_EQ(find("thumb")->getBounds(nullptr), (Rect{0, 100, 5, 80}));
    EXPECT_EQ(Stage::instance().targetAt(centerOf("thumb")), screen);
}

} // namespace

} // namespace quarn::test
