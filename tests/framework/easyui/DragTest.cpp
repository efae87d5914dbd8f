/*
 * Drags a large sheet behind a window of 300 by 500, either freely or page by page, and checks
 * where it comes to rest. The sheet's x and y go negative as it moves on. After a release a tween
 * continues on the Loop clock, so settle() comes before the resting position is read.
 */
#include "framework/WidgetFixture.h"
#include "framework/easyui/utils/DragMove.h"
#include "framework/easyui/utils/DragPageMove.h"

namespace quarn::test {

namespace {

class DragTest : public BothModesFixture {
protected:
    void watch(AbstractDrag& drag)
    {
        for (const auto type : {DragEvent::DRAG_READY, DragEvent::DRAG_START, DragEvent::DRAG_END,
                                DragEvent::TWEEN_START, DragEvent::TWEEN_END})
            drag.addEventListener(type, note(split(type, ".").back()));
    }

    DisplayObject* sheet = place("<holder w='900' h='3000'/>");
};
QUARN_IN_BOTH_MODES(DragTest);

TEST_P(DragTest, AFreeDragHasAThresholdAGainAndACoast)
{
    const auto move = make<DragMove>(sheet);
    move->setMoveRect(0, 0, 300, 500);
    move->setLockHorizontal(true);
    watch(*move);
    // 50 pixels along the free axis do not reach dragStart, yet the release still runs a tween.
    drag({{100, 400}, {200, 350}});
    settle();
    EXPECT_THAT(takeLog(), ElementsAre("dragReady", "dragEnd", "tweenStart", "tweenEnd"));

    pull({{100, 400}, {200, 349}});
    // One pixel more starts the drag, and the sheet takes all 51 at the full gain, threshold
    // included.
    EXPECT_DOUBLE_EQ(sheet->y(), -51 * 2.4);
    Input::pointerMove({200, 339});
    EXPECT_DOUBLE_EQ(sheet->y(), -51 * 2.4 - 10 * 2.4 * 0.94);
    // Moves add to the sheet's present position: 12.5 * 2.4 = 30 from -1000 gives -970.
    sheet->setY(-1000);
    Input::pointerMove({200, 351.5}); // a reversal has the full gain again
    EXPECT_DOUBLE_EQ(sheet->y(), -970);
    release();
    settle();
    EXPECT_NEAR(sheet->y(), -970 + 68, 0.5);
    EXPECT_EQ(sheet->x(), 0);
    EXPECT_THAT(takeLog(), ElementsAre("dragReady", "dragStart", "dragEnd", "tweenStart", "tweenEnd"));
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST_P(DragTest, AFreeDragSpringsBackToTheEdge)
{
    const auto move = make<DragMove>(sheet);
    move->setMoveRect(0, 0, 300, 500);
    // A sheet of 3000 may rest between -2500 and 0, one of 200 at 0. The spring stops about 2
    // short, on the side it came from.
    const struct {
        int height;
        double from;
        double rest;
    } cases[] = {{3000, 100, 2}, {3000, -2600, -2502}, {200, -100, -2}};
    for (const auto& [height, from, rest] : cases) {
        move->setMoveObjectSize(900, height);
        sheet->setY(from);
        tap(Point{100, 150});
        settle();
        EXPECT_NEAR(sheet->y(), rest, 0.5);
    }
}

TEST_P(DragTest, APageDragTurnsAtMostOnePageAndOnlyToOneThatExists)
{
    const auto pager = make<DragPageMove>(sheet);
    pager->setMoveRect(0, 0, 300, 500);
    pager->setMoveObjectSize(900, 500);
    // Path offsets count from the press at x = 150. A large last move turns by its direction: -60
    // then -40 ends with 20 back. After a last step of 1 the total counts: 56 falls back, 71
    // turns.
    const struct {
        const char* name;
        double page;
        std::vector<double> path;
        double rest;
    } cases[] = {
        {"flick on", -300, {-55}, -600},
        {"flick back", -300, {55}, 0},
        {"short and slow", -300, {-55, -56}, -300},
        {"long and slow", -300, {-70, -71}, -600},
        {"before the first", 0, {60}, 0},
        {"after the last", -600, {-60}, -600},
        {"pulled on, flicked back", 0, {-60, -40}, 0},
        {"pulled back, flicked on", -600, {60, 40}, -600},
    };
    for (const auto& [name, page, path, rest] : cases) {
        sheet->setX(page);
        Input::pointerDown({150, 100});
        for (const double x : path)
            Input::pointerMove({150 + x, 100});
        release();
        // Long enough to turn a page, but it must change nothing while the pager has yet to
        // settle.
        drag({{200, 100}, {100, 100}}); // before the first frame of settling
        settle();
        EXPECT_EQ(sheet->x(), rest) << name;
    }
}

} // namespace

} // namespace quarn::test
