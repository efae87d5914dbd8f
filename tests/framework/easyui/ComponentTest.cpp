/*
 * Covers what widgets have in common: delayed painting, silenced events, taking over a clip's
 * place, and failing when the clip lacks parts. Painting needs the widget on the stage and runs on
 * the Loop clock, so the tests advance time and count paints.
 */
#include "framework/WidgetFixture.h"
#include "framework/easyui/Button.h"
#include "framework/easyui/ComboBox.h"
#include "framework/easyui/DataList.h"
#include "framework/easyui/Page.h"
#include "framework/easyui/PagePanel.h"
#include "framework/easyui/ScrollBar.h"
#include "framework/easyui/TextArea.h"
#include "framework/easyui/TextInput.h"
#include "runtime/core/Error.h"

namespace quarn::test {

namespace {

using ComponentTest = WidgetFixture;

struct Counter : Component {
    void paintUI() override
    {
        // The count is at least 1 here, so the default repaintAt of 0 never asks for another
        // paint.
        if (++paints == repaintAt)
            repaint();
    }
    int paints = 0;
    int repaintAt = 0;
};

TEST_F(ComponentTest, RepaintsAreMergedAndWaitForTheStage)
{
    const auto widget = make<Counter>();
    widget->paintImmediately();
    settle();
    EXPECT_EQ(widget->paints, 0);

    Stage::instance().addChild(widget);
    Loop::advance(19);
    // A paint is due 20 ms after the widget joined the stage. This request at 19 ms merges with it
    // and does not push it back.
    widget->repaint();
    widget->repaintAt = 1;
    Loop::advance(1);
    EXPECT_EQ(widget->paints, 1);
    // The request made inside paintUI() is not swallowed by the paint in progress.
    paint();
    EXPECT_EQ(widget->paints, 2);

    widget->setEnabled(true);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
    widget->repaint();
    widget->destroy();
    settle();
    EXPECT_EQ(widget->paints, 2);
    // Added to the shared stage directly, so it is taken off by hand.
    widget->removeFromParent();
}

TEST_F(ComponentTest, SilencedEventsAreDroppedAndSilencesNest)
{
    const auto widget = make<Component>();
    widget->addEventListener("x", note("x"));
    {
        const Silence quiet(widget);
        {
            const Silence again(widget);
        }
        // The end of the inner silence does not lift the outer one. The event is dropped, not
        // queued.
        EXPECT_FALSE(widget->dispatchEvent(Event("x")));
    }
    EXPECT_THAT(takeLog(), IsEmpty());
    widget->dispatchEvent(Event("x"));
    EXPECT_THAT(takeLog(), ElementsAre("x"));
}

TEST_F(ComponentTest, AWidgetTakesItsClipsPlace)
{
    // The panels on both sides would expose a widget appended at either end.
    place("<panel w='9' h='9'/><button name='okBtn' x='30' y='40'/><panel w='9' h='9'/>");
    const int index = screen->getChildIndex(screen->child("okBtn"));
    const Rect bounds = screen->child("okBtn")->getBounds(nullptr);
    const auto button = Button::createButtonOnStage(screen->child("okBtn"));
    EXPECT_EQ(screen->child("okBtn"), button);
    EXPECT_EQ(screen->getChildIndex(button), index);
    EXPECT_EQ(button->getBounds(nullptr), bounds);
}

TEST_F(ComponentTest, AMissingPartFailsConstructionAndLeavesNothingToPaint)
{
    const std::function<void(DisplayObject*)> factories[] = {
        [](DisplayObject* mc) { ComboBox::createComboBoxOnStage(mc); },
        [](DisplayObject* mc) { DataList::createDataListOnStage(mc); },
        [](DisplayObject* mc) { Page::createPageOnStage(mc); },
        [](DisplayObject* mc) { PagePanel::createPagePanelOnStage(mc); },
        [](DisplayObject* mc) { ScrollBar::createScrollBarOnStage(mc); },
        [](DisplayObject* mc) { TextArea::createTextAreaOnStage(mc); },
        [](DisplayObject* mc) { TextInput::createTextInputOnStage(mc); },
    };
    for (const auto& factory : factories) {
        EXPECT_THAT([&] { factory(place("<holder w='9' h='9'/>")); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("初始化ui元素出错\n")));
        // A repaint left scheduled by a half-built widget would run here, after the widget is
        // gone.
        paint();
    }
}

} // namespace

} // namespace quarn::test
