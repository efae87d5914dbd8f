/*
 * Drives buttons, check boxes, radio groups and the click tracker with simulated input and
 * compares the logged events. The widget is made from a clip placed by markup, and pull, release,
 * drag and tap act as the pointer. The button tests run in both input modes; the click tracker
 * tests use the mouse and the Loop clock, because a single click is known only after a wait.
 */
#include "framework/WidgetFixture.h"
#include "framework/easyui/CheckBox.h"
#include "framework/easyui/RadioButton.h"
#include "framework/easyui/event/ClickEvent.h"
#include "framework/easyui/utils/ExtraMouseEvent.h"

namespace quarn::test {

namespace {

using ButtonTest = BothModesFixture;
QUARN_IN_BOTH_MODES(ButtonTest);

TEST_P(ButtonTest, ActsOnlyWhenThePressEndsOnIt)
{
    auto* clip = as<MovieClip>(place("<button name='btn' text='drawn'/>"));
    const auto button = Button::createButtonOnStage(clip);
    button->addActionListener(note("action"));

    pull({{10, 10}});
    EXPECT_EQ(clip->currentFrame(), Button::PRESS);
    // Until the release, a press that has left the button shows the rollover frame in both modes.
    Input::pointerMove({400, 400});
    EXPECT_EQ(clip->currentFrame(), Button::ROLLOVER);
    release();
    EXPECT_EQ(clip->currentFrame(), Button::NORMAL);
    drag({{400, 400}, {10, 10}});
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(textOf("txt"), "drawn");

    button->setText("label");
    // Leaving and coming back within one press still gives one action.
    drag({{10, 10}, {400, 400}, {10, 10}});
    EXPECT_THAT(takeLog(), ElementsAre("action"));
    // A mouse still hovers after the release, while a touch leaves nothing there.
    EXPECT_EQ(clip->currentFrame(), UIManager::isTouchMode() ? Button::NORMAL : Button::ROLLOVER);
    EXPECT_EQ(textOf("txt"), "label");

    pull({{10, 10}});
    button->setEnabled(false);
    release();
    tap("btn");
    EXPECT_EQ(clip->currentFrame(), Button::DISABLE);
    // Enabled again first, so that the silence below is due to destroy() alone.
    button->setEnabled(true);
    button->destroy();
    tap("btn");
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_P(ButtonTest, MayBeDroppedByItsOwnHandler)
{
    // Weak, because a strong reference would keep the button alive after its handler takes it off
    // the stage.
    const WeakRef<Button> button = Button::createButtonOnStage(place("<button name='btn'/>"));
    button->addActionListener([&] { button->removeFromParent(); });
    tap("btn");
    EXPECT_EQ(button, nullptr);
}

TEST_P(ButtonTest, TogglesReportTheirChangeBeforeTheirAction)
{
    const auto box = CheckBox::createCheckBoxOnStage(place("<checkbox name='box'/>"));
    box->addSelectionChangedListener(note("changed"));
    box->addActionListener(note("action"));
    box->setToggle(false);
    tap("box");
    EXPECT_TRUE(box->isSelected());
    // Already selected, so nothing is reported. The next call changes the state without a tap and
    // so without an action.
    box->setSelected(true);
    box->setSelected(false);
    EXPECT_THAT(takeLog(), ElementsAre("changed", "action", "changed"));
}

TEST_P(ButtonTest, AGroupThatMustHaveASelectionKeepsOne)
{
    place("<radio name='a'/><radio name='b' y='100'/>");
    std::vector<Ref<Button>> buttons;
    {
        const auto group = make<ButtonGroup>(false);
        for (const std::string name : {"a", "b"}) {
            // Points to the button and not to the vector's slot, so it stays valid when the vector
            // grows.
            Button* button = buttons.emplace_back(RadioButton::createRadioButtonOnStage(screen->child(name)));
            button->addSelectionChangedListener(note(name + " changed"));
            button->addActionListener(note(name + " action"));
            // The buttons keep the group alive once the local reference is gone.
            group->append(button);
        }
    }
    tap("a");
    buttons[0]->setSelected(false);
    tap("b");
    EXPECT_THAT(takeLog(), ElementsAre("a changed", "a action", "a changed", "b changed", "b action"));
    EXPECT_FALSE(buttons[0]->isSelected());

    // Removing the selected button makes the group select the one that is left, while the removed
    // one keeps its own state.
    buttons[1]->getGroup()->remove(buttons[1]);
    EXPECT_TRUE(buttons[0]->isSelected() && buttons[1]->isSelected());
    buttons[0]->getGroup()->remove(buttons[0]); // the group dies with this
    EXPECT_EQ(buttons[0]->getGroup(), nullptr);
}

using ClickTrackerTest = MouseFixture;

TEST_F(ClickTrackerTest, TellsDoubleFromSingleClicks)
{
    DisplayObject* area = place("<holder name='area' w='50' h='50'/>");
    ExtraMouseEvent::addClickEvent(area);
    ExtraMouseEvent::addClickEvent(area);
    screen->addEventListener(ClickEvent::CLICK, note("single"));
    screen->addEventListener(ClickEvent::DOUBLE_CLICK, note("double"));
    // The taps fall at 0, 150, 160, 410 and 610 ms. The first two make a double click; those at
    // 160 and 410 stay single, as gaps of 250 and 200 are too long. The last is dropped with the
    // tracker.
    for (const Millis pause : {150, 10, 250, 200}) {
        tap("area");
        Loop::advance(pause);
    }
    tap("area");
    ExtraMouseEvent::removeClickEvent(area);
    settle();
    EXPECT_THAT(takeLog(), ElementsAre("double", "single", "single"));
}

TEST_F(ClickTrackerTest, AClickCarriesWhatTheFirstReleaseSaw)
{
    DisplayObject* area = place("<holder name='area' w='50' h='50'/>");
    ExtraMouseEvent::addClickEvent(area);
    std::optional<ClickEvent> click;
    area->addEventListener(ClickEvent::CLICK, [&](const ClickEvent& event) { click = event; });
    Input::setKeys({.alt = true});
    tap("area");
    // The key is up again before the click is reported, so the event has to carry the state from
    // the tap.
    Input::setKeys({});
    settle();
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->keys.alt && !click->keys.ctrl && !click->keys.shift);
    EXPECT_TRUE(click->bubbles());
    EXPECT_FALSE(click->buttonDown);
    EXPECT_EQ(click->localPosition, area->mousePosition());
}

} // namespace

} // namespace quarn::test
