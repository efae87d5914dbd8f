/*
 * Checks the two single-choice widgets, the tab bar and the combo box, through taps and through
 * code. Listeners log each change as "old>new", with -1 for no selection, and the tests compare
 * the whole log, so a surplus event fails as well as a missing one. Both widgets also move content
 * on and off the stage: the tab swaps the child of its panel, and the combo box opens a popup
 * drawn by its render.
 */
#include "framework/WidgetFixture.h"
#include "framework/easyui/ComboBox.h"
#include "framework/easyui/ComboBoxStageRender.h"
#include "framework/easyui/Tab.h"

namespace quarn::test {

namespace {

using TabTest = BothModesFixture;
QUARN_IN_BOTH_MODES(TabTest);

TEST_P(TabTest, SwapsContentsAndCannotBeDeselectedByThePlayer)
{
    const auto tab = Tab::createTabOnStage(place("<tabs labels='a,b,c'/><clip name='panel'/>"));
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    tab->setPanel(screen->clip("panel"));
    tab->addTabChild(0, first);
    tab->addTabChild(1, second);
    tab->addSelectionChangedListener(noteSelection());

    tab->setSelectedIndex(0);
    EXPECT_TRUE(first->isOnStage());
    paint();
    tap("tab1");
    EXPECT_TRUE(second->isOnStage() && !first->isOnStage());
    paint();
    // A second tap on the selected tab must neither deselect it nor add an entry to the log.
    tap("tab1");
    EXPECT_TRUE(as<Button>(find("tab1"))->isSelected());
    EXPECT_FALSE(as<Button>(find("tab0"))->isSelected());

    tab->setTabEnabled(2, false);
    tap("tab2");
    // With three tabs, index 3 is out of range and changes nothing, while a negative index clears
    // the selection.
    tab->setSelectedIndex(3);
    tab->setSelectedIndex(-3);
    // The tap's entry carries the "!", the entries of setSelectedIndex do not.
    EXPECT_THAT(takeLog(), ElementsAre("-1>0", "0>1!", "1>-1"));
    EXPECT_FALSE(second->isOnStage());
}

class ComboBoxTest : public BothModesFixture {
protected:
    ComboBoxTest()
    {
        combo->setComboBoxRender(render);
        combo->setData(std::vector{1.0, 0.9, 0.8});
        combo->addSelectionChangedListener(noteSelection());
    }

    // The order of the members matters: the render is built around the popup, so the popup has to
    // exist first.
    Ref<ComboBox> combo = ComboBox::createComboBoxOnStage(place("<combo w='300'/>"));
    Ref<MovieClip> popup = Library::create("Kit_Popup");
    Ref<ComboBoxStageRender> render = make<ComboBoxStageRender>(popup);
};
QUARN_IN_BOTH_MODES(ComboBoxTest);

TEST_P(ComboBoxTest, APickOfAnotherChoiceShowsItAndCloses)
{
    // The popup has more buttons than the three choices. A button without an item is switched off
    // here, so the tap on btn3 picks nothing.
    render->setBtnRender([](int, Button* option, const Any& item) { option->setEnabled(item.hasValue()); });
    tap("content");
    tap("btn3");
    tap("btn1");
    EXPECT_EQ(textOf("content"), "0.9");
    EXPECT_FALSE(popup->isOnStage());

    tap("btn");
    // Picking the current choice again is no change, so the popup stays open and nothing is
    // logged.
    tap("btn1");
    EXPECT_TRUE(popup->isOnStage());
    EXPECT_TRUE(as<Button>(find("btn1"))->isSelected());
    tap("doBtn");
    EXPECT_THAT(takeLog(), ElementsAre("-1>1"));

    combo->setEnabled(false);
    tap("btn");
    tap("content");
    EXPECT_FALSE(popup->isOnStage());
}

TEST_P(ComboBoxTest, NewChoicesKeepTheIndexOnlyWhileItIsClosed)
{
    combo->setSelectedItem(0.8);
    // Index 2 survives the new list and now means "c". The list of one has no item there, so the
    // item is empty and the text blank.
    combo->setData({"a", "b", "c"});
    EXPECT_EQ(combo->getSelectedItem().toString(), "c");
    combo->setData({"a"});
    paint();
    EXPECT_FALSE(combo->getSelectedItem().hasValue());
    EXPECT_EQ(textOf("content"), "");

    tap("btn");
    // New choices under an open popup clear the selection, and do so without an event.
    combo->setData({1, 2, 3});
    EXPECT_EQ(combo->getSelectedIndex(), -1);
    EXPECT_THAT(takeLog(), ElementsAre("-1>2"));

    // The popup has to leave the stage together with its combo box.
    screen->removeFromParent();
    EXPECT_FALSE(popup->isOnStage());
}

TEST_P(ComboBoxTest, AClipShowsTheChoiceAsItsFrame)
{
    const auto framed = ComboBox::createComboBoxOnStage(place("<combo w='300' choices='x,y,z'/>"));
    const auto* content = as<MovieClip>(find("content", framed));
    paint(); // without a render
    EXPECT_FALSE(content->isVisible());
    // The render is taken from the first combo box before the second one gets it.
    combo->setComboBoxRender(nullptr);
    framed->setComboBoxRender(render);
    framed->setSelectedIndex(1);
    EXPECT_TRUE(content->isVisible());
    // Frames count from 1, so index 1 is frame 2.
    EXPECT_EQ(content->currentFrame(), 2);
    EXPECT_THAT(takeLog(), IsEmpty());
}

} // namespace

} // namespace quarn::test
