/*
 * Scrolls lists and turns paged grids whose cells are rebound to other items as the content moves.
 * Items are numbers, so a cell's text tells its item, and shown() reads the visible cells back as
 * one line. Changes of data or layout are completed by a paint and slides by the Loop clock, so
 * paint() or settle() often precedes a check. Content offsets are compared with hand-worked
 * values.
 */
#include "framework/WidgetFixture.h"
#include "framework/easyui/DataList.h"
#include "framework/easyui/ListCell.h"
#include "framework/easyui/PagePanel.h"
#include "framework/easyui/ScrollEmptyController.h"

#include <numeric>
#include <set>

namespace quarn::test {

namespace {

// Items equal their indexes: upTo(3) is 0, 1, 2.
std::vector<int> upTo(int count)
{
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    return items;
}

/// 100 by 100, with a button in its top left corner.
struct NumberCell : ListCell<int> {
    // The cells alive now, kept current by constructor and destructor, so its size tells how many
    // a list has built.
    static inline std::set<NumberCell*> all;
    static inline std::vector<int> pressed;

    // Needs the Test_Cell symbol that ListFixture defines. The listener reads the item at press
    // time, because the cell may have been rebound since.
    NumberCell()
        : ListCell("Test_Cell")
    {
        all.insert(this);
        Button::createButtonOnStage(clip().child("btn"))->addActionListener({this, [this] {
                                                                                 pressed.push_back(*getItem());
                                                                             }});
    }
    ~NumberCell() override { all.erase(this); }

    void reset() override { clip().text("number")->setText(""); }
    void show(const int& item) override { clip().text("number")->setText(concat(item, isAdjusting() ? "~" : "")); }
};

class ListFixture : public BothModesFixture {
protected:
    ListFixture()
    {
        Library::define("<symbol name='Test_Cell'><cell w='100' h='100'/><text name='number' w='100'/><button "
                        "name='btn' w='30' h='90'/></symbol>");
    }

    /// The texts of the cells in the content, row by row; "~" marks one bound while the list moved.
    static std::string shown()
    {
        // Keyed by y, then x, which gives reading order. Cells at the same place come out as one
        // text, and a blank cell leaves two spaces in a row.
        std::map<std::pair<double, double>, std::string> texts;
        for (const NumberCell* cell : NumberCell::all) {
            if (const auto* clip = as<Sprite>(cell->getDisplayObject()); clip->isOnStage())
                texts[{clip->y(), clip->x()}] = clip->text("number")->text();
        }
        std::string line;
        for (const auto& [place, text] : texts)
            line += (line.empty() ? "" : " ") + text;
        return line;
    }

    // The target at the point has to be a sprite with a "bg" child.
    static int frameAt(Point point)
    {
        return as<Sprite>(Stage::instance().targetAt(point))->clip("bg")->currentFrame();
    }
};

class DataListTest : public ListFixture {
protected:
    DataListTest()
    {
        list->setListData(upTo(100));
        list->addSelectionChangedListener(noteSelection());
        paint();
    }

    // Initialised after the ListFixture constructor, so the symbol exists. A window of 300 shows
    // three cells of 100 at rest and parts of four in motion, hence four cells.
    Ref<DataList> list = DataList::createDataListOnStage(place("<list w='100' h='300'/>"), cellClass<NumberCell>());
    const Sprite* content = list->getViewport()->getContent();
};
QUARN_IN_BOTH_MODES(DataListTest);

TEST_P(DataListTest, AFewCellsAreReboundAndSpareOnesHidden)
{
    EXPECT_EQ(shown(), "0 1 2 3");
    list->getController()->moveTo(0, -250);
    EXPECT_EQ(shown(), "2 3 4 5");
    list->scrollToItem(99);
    // There is no item 100, so the list stays at its end, where three cells fit exactly and the
    // fourth is hidden.
    list->scrollToIndex(100);
    EXPECT_EQ(shown(), "97 98 99");
    EXPECT_EQ(NumberCell::all.size(), 4U);

    // With false the offset is kept, then cut back to the end of ten items: 1000 - 300 = 700.
    list->setListData(upTo(10), false);
    paint();
    EXPECT_EQ(shown(), "7 8 9");
    list->setListData({5, "foreign", 7});
    EXPECT_EQ(shown(), "5  7") << "no blank moment before the paint";
    list->reset();
    paint();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(list->getViewport()->getContentRect(), Rect{});
}

TEST_P(DataListTest, EveryTapIsReportedAndASelectionOutsideNewItemsIsCleared)
{
    pull({{60, 150}});
    EXPECT_EQ(frameAt({60, 150}), Button::ROLLOVER);
    release();
    settle();
    pull({{60, 150}});
    EXPECT_EQ(frameAt({60, 150}), Button::SELECTED);
    release();
    // Item 1 still exists, so the selection stays and nothing is reported.
    list->setListData(upTo(2));
    EXPECT_EQ(*list->getSelectedItem().as<int>(), 1);
    list->setListData(upTo(1));
    // An index outside the items is taken as -1 and reported even without a change.
    list->setSelectedIndex(5);
    EXPECT_THAT(takeLog(), ElementsAre("-1>1!", "1>1!", "1>-1", "-1>-1"));
}

TEST_P(DataListTest, AHandlerMayReplaceTheItemsAndStillUseItsOwn)
{
    list->addSelectionChangedListener([&] {
        const int* item = list->getSelectedItem().as<int>();
        // Keeps the selection cleared by reset() out of the log. The item read above has to stay
        // valid through the handler.
        const Silence quiet(list);
        list->reset();
        EXPECT_EQ(*item, 2);
    });
    tap(Point{60, 250});
    EXPECT_THAT(takeLog(), ElementsAre("-1>2!"));
}

TEST_P(DataListTest, RebuildingCellsLeavesNothingBehind)
{
    const auto refresh = [&] {
        list->setListData(upTo(100));
        settle();
        tap(Point{10, 50});
        settle();
        return Object::liveCount();
    };
    refresh();
    const std::size_t steady = refresh();
    for (int round = 0; round < 20; ++round)
        refresh();
    EXPECT_EQ(refresh(), steady);
    // One press for each of the 1 + 1 + 20 + 1 rounds.
    EXPECT_EQ(NumberCell::pressed.size(), 23U);
}

TEST_P(DataListTest, OddLayouts)
{
    list->setVerticalGap(-100); // a pitch of 0
    paint();
    EXPECT_EQ(shown(), "0");

    list->setVerticalGap(10);
    // Without a common size a cell is built for each item, hence 100. At a pitch of 110 item 12
    // starts at 220, inside the window, and item 13 at 330, outside.
    list->setUnifyCellSize(false);
    paint();
    list->scrollToIndex(10);
    EXPECT_EQ(shown(), "10 11 12");
    EXPECT_EQ(NumberCell::all.size(), 100U);

    list->destroy();
    const auto fixed = DataList::createDataListOnStage(place("<list w='100' h='300'/>"), cellClass<NumberCell>(),
                                                       controllerClass<ScrollEmptyController>());
    fixed->setListData(upTo(9));
    paint();
    drag({{60, 250}, {60, 50}});
    Input::wheel(-1);
    EXPECT_EQ(shown(), "0 1 2 3");
}

using DraggedListTest = DataListTest;
// The alias gives the suite its own name, so that it can run for touch alone.
INSTANTIATE_TEST_SUITE_P(, DraggedListTest, testing::Values(UIManager::INPUTMODE_TOUCH));

TEST_P(DraggedListTest, ADragMarksCellsAsMovingAndPressesNothing)
{
    pull({{10, 188}, {10, 137}}); // ends over the same cell's button, which shows the next item by then
    // 51 * 2.4 = 122.4, so the window touches items 1 to 4.
    EXPECT_EQ(shown(), "1~ 2~ 3~ 4~");
    release();
    settle();
    EXPECT_EQ(shown(), "4 5 6 7");
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_THAT(NumberCell::pressed, IsEmpty());

    // Cells now lie 120 apart, so y = 230 falls in the gap from 220 to 240, and a drag of 100
    // moves the content by 240.
    list->setVerticalGap(20);
    list->scrollToIndex(0);
    paint();
    pull({{60, 230}, {60, 130}}); // from the gap between two cells
    EXPECT_EQ(content->y(), -240);
}

class PagePanelTest : public ListFixture {
protected:
    PagePanelTest()
    {
        panel->setCellRender(cellClass<NumberCell>());
        panel->setListData(upTo(14));
        panel->addSelectionChangedListener(noteSelection());
        panel->addStateChangedListener(
            [this](Event& event) { note(concat("page ", panel->getCurrentPageIndex()))(event); });
        paint();
    }

    // Two rows of three cells make a page of 300 by 200, so 14 items need three pages.
    Ref<PagePanel> panel = PagePanel::createPagePanelOnStage(place("<pages w='9' h='200' arrows='40'/>"), false, 2, 3);
    const Sprite* content = as<Viewport>(find("viewport"))->getContent();
};
QUARN_IN_BOTH_MODES(PagePanelTest);

TEST_P(PagePanelTest, ButtonsSlideFromPageToPage)
{
    find("nextBtn")->setX(400);
    // One spare column is bound beyond the page: 6 and 9 begin the next one.
    EXPECT_EQ(shown(), "0 1 2 6 3 4 5 9");
    tap("prevBtn");
    tap("nextBtn");
    // The page is reported when the turn begins, not when the slide ends. On the first page
    // prevBtn does nothing.
    EXPECT_THAT(takeLog(), ElementsAre("page 1"));
    Loop::advance(20);
    // A step covers 0.7 of the remaining way, here 300 * 0.7.
    EXPECT_DOUBLE_EQ(content->x(), -210);
    EXPECT_EQ(shown(), "2~ 6~ 7~ 8~ 5~ 9~ 10~ 11~");
    tap(Point{100, 50});
    tap("nextBtn");
    tap("nextBtn");
    settle();
    EXPECT_EQ(content->x(), -600);
    EXPECT_EQ(shown(), "12 13");

    tap(Point{200, 50});
    EXPECT_EQ(panel->getSelectedCell(), panel->getCell(1));
    EXPECT_EQ(panel->getCell(2), nullptr);
    // Seven items make two pages, so the panel falls back to page 1, and the selection of 13 is
    // cleared.
    panel->setListData(upTo(7));
    paint();
    EXPECT_EQ(shown(), "6");
    panel->setListData(upTo(7), true);
    EXPECT_THAT(takeLog(), ElementsAre("page 2", "-1>13!", "13>-1", "page 1", "page 0"));
    EXPECT_EQ(NumberCell::all.size(), 8U);
}

TEST_P(PagePanelTest, DotsTurnPagesAndARepaintEndsATurn)
{
    panel->setDotClass("Kit_PageDot");
    settle();
    EXPECT_EQ(find("1")->getBounds(nullptr).center(), (Point{190, 222}));
    tap("2");
    Loop::advance(40);
    // Puts a slide that is still under way at its goal.
    panel->paintImmediately();
    EXPECT_EQ(content->x(), -600);
    EXPECT_FALSE(as<Button>(find("0"))->isSelected());
    settle();
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST_P(PagePanelTest, VerticalPagesNeedNoButtonsAndSurviveAPitchOfZero)
{
    panel->destroy();
    const auto upright = PagePanel::createPagePanelOnStage(place("<pages w='9' h='9'/>"), true, 2, 2);
    upright->setListData(upTo(20));
    paint(); // without a cell class
    upright->setCellRender(cellClass<NumberCell>());
    paint();
    // Pages hold four items, so 7 is on the page from 4 to 7; 8 and 9 are the spare row.
    upright->scrollToIndex(7, true);
    EXPECT_EQ(shown(), "4 5 6 7 8 9");
    upright->setVerticalGap(-100);
    paint();
    EXPECT_EQ(upright->getCellList().size(), 6U);
}

using PageTurnTest = ListFixture;
QUARN_IN_BOTH_MODES(PageTurnTest);

TEST_P(PageTurnTest, TurnsToTheItemsPageEasesThereAndReportsEveryPick)
{
    const auto panel = PagePanel::createPagePanelOnStage(place("<pages w='9' h='200'/>"), false, 1, 4);
    const Sprite* content = as<Viewport>(find("viewport"))->getContent();
    panel->setCellRender(cellClass<NumberCell>());
    paint();
    panel->setListData(upTo(20));
    panel->scrollToIndex(15);
    paint();
    EXPECT_EQ(panel->getCurrentPageIndex(), 0) << "the request counted the pages of the empty list";
    for (const auto& [index, page] : {std::pair{9, 2}, {8, 2}, {7, 1}, {0, 0}}) {
        panel->scrollToIndex(index, true);
        EXPECT_EQ(panel->getCurrentPageIndex(), page) << index;
    }

    panel->scrollToIndex(4);
    std::vector<double> steps;
    for (int frame = 0; frame < 3; ++frame) {
        Loop::advance(34);
        steps.push_back(content->x());
    }
    // 400 * 0.7 = 280, then 280 + 120 * 0.7 = 364, then 364 + 36 * 0.7 = 389.2.
    EXPECT_THAT(steps, ElementsAre(-280, -364, testing::DoubleNear(-389.2, 1e-9)));
    settle();
    EXPECT_EQ(content->x(), -400);

    panel->addSelectionChangedListener(noteSelection());
    // Picking 2 again is reported, and 99 clears the selection. Picks made by code lack the "!"
    // that a tap leaves.
    for (const int index : {2, 2, 99, 3})
        panel->setSelectedIndex(index);
    panel->setListData(upTo(3));
    EXPECT_THAT(takeLog(), ElementsAre("-1>2", "2>2", "2>-1", "-1>3", "3>-1"));
}

using DraggedPagesTest = PagePanelTest;
INSTANTIATE_TEST_SUITE_P(, DraggedPagesTest, testing::Values(UIManager::INPUTMODE_TOUCH));

TEST_P(DraggedPagesTest, CellsTakeTapsAgainHoweverADragEnds)
{
    drag({{300, 50}, {175, 50}}); // at the gain of 2.4, exactly one page
    // The spare column holds only 12, as there is no item 15 below it.
    EXPECT_EQ(shown(), "6 7 8 12 9 10 11");
    tap(Point{200, 50});
    settle();
    EXPECT_THAT(takeLog(), ElementsAre("page 1", "-1>7!"));

    pull({{200, 50}, {260, 50}});
    panel->setListData(upTo(14));
    paint();
    // -300 + 60 * 2.4 = -156.
    EXPECT_DOUBLE_EQ(content->x(), -156) << "a refresh leaves the page under the finger";
    release();
    // The release starts a turn back to page 0, and the repaint ends it at once, so x is 0 before
    // settle().
    panel->repaint();
    paint();
    EXPECT_EQ(content->x(), 0);
    settle();
    tap(Point{200, 50});
    EXPECT_EQ(content->x(), 0);
    EXPECT_THAT(takeLog(), ElementsAre("page 0", "7>1!"));
}

} // namespace

} // namespace quarn::test
