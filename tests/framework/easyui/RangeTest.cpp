/*
 * Checks the bounded number model and the amount, stepper, pager and text fields of the kit. The
 * model tests call setters directly and compare all four numbers. The widget tests build a control
 * from markup, drive it with simulated taps, keys and wheel, then read back texts, values and
 * logged events. They run in both input modes, so an expectation that differs between the modes
 * asks UIManager::isTouchMode().
 */
#include "framework/WidgetFixture.h"
#include "framework/easyui/IntAmountInput.h"
#include "framework/easyui/IntNumericStepper.h"
#include "framework/easyui/IntRangeModel.h"
#include "framework/easyui/Page.h"
#include "framework/easyui/TextInput.h"
#include "runtime/core/Error.h"

namespace quarn::test {

namespace {

using Numbers = std::array<double, 4>;

// The order is that of the RangeModel constructor, so one row of the table can both build a model
// and be compared with it.
Numbers numbersOf(const IRangeModel& model)
{
    return {model.getMinimum(), model.getValue(), model.getExtent(), model.getMaximum()};
}

TEST(RangeModel, NormalisesEachChangeAndReportsOnlyRealOnes)
{
    // An explicit value in setRange widens the bounds: 20 over a maximum of 10 moves the maximum
    // to 20 and leaves no room for the extent. setValue yields instead: 20 with extent 5 below 10
    // becomes 5. A NaN keeps the current number, so the last row starts from value 8 and cuts it
    // to the new maximum 5.
    const struct {
        Numbers before;
        void (*change)(IRangeModel&);
        Numbers after;
    } cases[] = {
        {{0, 0, 0, 0}, [](IRangeModel& m) { m.setRange(0, 20, 5, 10, false); }, {0, 20, 0, 20}},
        {{0, 0, 0, 0}, [](IRangeModel& m) { m.setRange(9, 2, -1, 5, false); }, {2, 2, 0, 9}},
        {{0, 0, 5, 10}, [](IRangeModel& m) { m.setValue(20); }, {0, 5, 5, 10}},
        {{0, 0, 5, 10}, [](IRangeModel& m) { m.setValue(-3); }, {0, 0, 5, 10}},
        {{1, 1, 0, 1}, [](IRangeModel& m) { m.setMaximum(0); }, {0, 0, 0, 0}},
        {{0, 2, 2, 4}, [](IRangeModel& m) { m.setMinimum(5); }, {5, 5, 0, 5}},
        {{0, 2, 1, 4}, [](IRangeModel& m) { m.setExtent(9); }, {0, 2, 2, 4}},
        {{0, 2, 1, 4},
         [](IRangeModel& m) { m.setValue(NaN), m.setMinimum(NaN), m.setMaximum(NaN), m.setExtent(NaN); },
         {0, 2, 1, 4}},
        {{0, 8, 0, 9}, [](IRangeModel& m) { m.setRange(NaN, NaN, NaN, 5, false); }, {0, 5, 0, 5}},
    };
    for (const auto& [before, change, after] : cases) {
        const auto model = make<RangeModel>(before[0], before[1], before[2], before[3]);
        int events = 0;
        model->addStateChangedListener([&] { ++events; });
        change(*model);
        EXPECT_EQ(numbersOf(*model), after);
        // The comparison counts as 0 or 1: a change that moves several numbers at once must report
        // once, and one that ends where it began must stay silent.
        EXPECT_EQ(events, before != after);
    }
    // The constructor does not adjust its numbers as setRange does: value 3 below minimum 5
    // throws.
    EXPECT_THROW(make<RangeModel>(5, 3, 0, 10), Error);

    const auto whole = make<IntRangeModel>();
    // Halves round towards the larger number, so -2.5 becomes -2 and 2.5 becomes 3, while MaxReal
    // passes unchanged.
    whole->setRange(-2.5, 2.5, 0, MaxReal, false);
    EXPECT_EQ(numbersOf(*whole), (Numbers{-2, 3, 0, MaxReal}));
}

class InputTest : public BothModesFixture {
protected:
    // Selecting the old text first makes the new text replace it. The field is not left here, so a
    // test can look at the state before the commit.
    static void typeInto(std::string_view field, std::string_view text)
    {
        tap(field);
        Input::keyDown(Key::SelectAll);
        Input::textInput(text);
    }
    static void leaveField() { tap(Point{600, 900}); }
    static bool isEnabled(std::string_view button) { return as<Button>(find(button))->isEnabled(); }
};
QUARN_IN_BOTH_MODES(InputTest);

TEST_P(InputTest, AnAmountIsClampedWhenTheFieldIsLeft)
{
    // The first %v% takes the maximum 10 and the second becomes nothing, hence "a10b".
    const auto amount =
        IntAmountInput::createIntAmountInputOnStage(place("<amount w='300' hint='a%v%b%v%'/>"), 0, 0, 10);
    amount->addStateChangedListener([&](const StateEvent& event) { EXPECT_FALSE(event.isProgrammatic()); });
    paint();
    EXPECT_EQ(textOf("defaultTxt"), "a10b");

    // An amount of zero is edited as an empty field. Leaving it writes the 0 back and brings the
    // hint up again.
    tap("txt");
    EXPECT_EQ(textOf("txt"), "");
    EXPECT_FALSE(find("defaultTxt")->isVisible());
    leaveField();
    EXPECT_EQ(textOf("txt"), "0");
    EXPECT_TRUE(find("defaultTxt")->isVisible());

    // The x is dropped, which leaves 15. The amount stays 0 until the field is left, and then 15
    // is cut to 10.
    typeInto("txt", "1x5");
    EXPECT_EQ(amount->getValue(), 0);
    leaveField();
    EXPECT_EQ(amount->getValue(), 10);
    EXPECT_EQ(textOf("txt"), "10");

    amount->setChangeImmediately(true);
    typeInto("txt", "7");
    EXPECT_EQ(amount->getValue(), 7);
    Input::wheel(1);
    EXPECT_EQ(amount->getValue(), UIManager::isTouchMode() ? 7 : 8);
}

TEST_P(InputTest, HugeAmountsNeitherWrapNorGetAnExponent)
{
    // 4294967296 is 2 to the power of 32, which a 32-bit unsigned integer would wrap to 0.
    const auto amount =
        IntAmountInput::createIntAmountInputOnStage(place("<amount w='600' hint='%v%'/>"), 0, 4294967296, 1e22);
    paint();
    EXPECT_EQ(textOf("defaultTxt"), "10000000000000000000000");
    tap("txt");
    EXPECT_EQ(textOf("txt"), "4294967296");
    // Without a real upper limit the hint shows 0 instead of the huge number.
    amount->setMaximum(MaxReal);
    EXPECT_EQ(textOf("defaultTxt"), "0");
}

TEST_P(InputTest, AStepperStopsAtItsBoundsAndStaysOffWhileDisabled)
{
    const auto stepper = IntNumericStepper::createIntNumericStepperOnStage(place("<stepper/>"), 1, 3, 9);
    stepper->setIncrement(5);
    // 3 minus 5 would be -2, so the step ends at the minimum 1 and its button goes off.
    tap("deBtn");
    EXPECT_EQ(textOf("content"), "1");
    EXPECT_FALSE(isEnabled("deBtn"));
    typeInto("content", "2");
    // The tap first commits the typed 2, then adds 5 to it.
    tap("inBtn");
    EXPECT_EQ(stepper->getValue(), 7);

    stepper->setEnabled(false);
    // Setting a value in code still works while disabled, but must not switch the buttons back on.
    stepper->setValue(2);
    tap("inBtn");
    EXPECT_EQ(stepper->getValue(), 2);
}

TEST_P(InputTest, APagerMovesByItsButtonsAndJumpsOnlyWhenAsked)
{
    const auto page = Page::createPageOnStage(place("<pager/>"));
    page->addStateChangedListener([&](Event& event) { note(toText(page->getValue()))(event); });
    paint();
    EXPECT_FALSE(isEnabled("nextBtn") || isEnabled("jumpBtn") || isEnabled("prevBtn"));
    {
        // Mutes the page while its range is set, so that the log holds only what the taps cause.
        const Silence quiet(page);
        page->setRange(1, 1, 3, 7, false);
    }
    EXPECT_EQ(textOf("totalTxt"), "7");
    // Seven taps leave four entries: prevBtn on page 1, nextBtn on page 7 and jumpBtn without a
    // new number change nothing. The extent 3 does not keep the pager from reaching 7.
    for (const char* button : {"prevBtn", "nextBtn", "endBtn", "nextBtn", "prevBtn", "startBtn", "jumpBtn"})
        tap(button);
    EXPECT_THAT(takeLog(), ElementsAre("2", "7", "6", "1"));

    typeInto("currentTxt", "99");
    EXPECT_EQ(textOf("currentTxt"), "7");
    // Emptying the field fills in the minimum 1. The 5 typed next replaces it; joined to it, 15
    // would be cut to 7.
    Input::keyDown(Key::Backspace);
    EXPECT_EQ(textOf("currentTxt"), "1");
    Input::textInput("5");
    EXPECT_THAT(takeLog(), IsEmpty());
    tap("jumpBtn");
    EXPECT_THAT(takeLog(), ElementsAre("5"));

    // The reference keeps the old model alive, so its change is real and the silence shows that
    // the page has stopped listening to it.
    const Ref<IRangeModel> old = page->getModel();
    page->setModel(make<IntRangeModel>());
    old->setValue(2);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_P(InputTest, APlaceholderShowsOnlyOverAnEmptyIdleField)
{
    const auto input = TextInput::createTextInputOnStage(place("<input w='300' hint='name'/>"));
    const DisplayObject* hint = find("defaultTxt");
    tap("txt");
    EXPECT_FALSE(hint->isVisible());
    leaveField();
    EXPECT_TRUE(hint->isVisible());
    typeInto("txt", "星 1");
    leaveField();
    EXPECT_EQ(input->getText(), "星 1");
    // Clearing the text in code leaves the hint hidden; reset() is what brings it back.
    input->setText("");
    EXPECT_FALSE(hint->isVisible());
    input->reset();
    EXPECT_TRUE(hint->isVisible());
}

} // namespace

} // namespace quarn::test
