/*
 * Lays items out in pages on one long content sprite and moves that sprite behind a viewport of
 * one page. paintUI() measures and counts the pages, then settles on the current one; resetCell()
 * binds pooled cells to whatever the content's position brings into view. Buttons, dots and code
 * turn pages through scrollToPageIndex(), while a drag moves the content itself and reports back
 * by events. m_motion tells which of the two is moving the content, and comeToRest() ends both.
 */
#include "framework/easyui/PagePanel.h"

#include "framework/easyui/Adoption.h"
#include "framework/easyui/UIManager.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "runtime/core/Numbers.h"
#include "runtime/time/Loop.h"

#include <algorithm>
#include <cmath>

namespace quarn {

Ref<PagePanel> PagePanel::createPagePanelOnStage(DisplayObject* mc, bool vertical, int pageRow, int pageColumn)
{
    return adopt<PagePanel>(mc, vertical, pageRow, pageColumn);
}

PagePanel::PagePanel(DisplayObject* mc, bool vertical, int pageRow, int pageColumn, bool ifDrag)
    : m_axis{vertical}
    , m_pageRow(std::max(pageRow, 1))
    , m_pageColumn(std::max(pageColumn, 1))
{
    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        m_viewport = Viewport::createViewportOnStage(parts->child("viewport"));
        m_prevBtn = adoptPageButton(parts->getChildByName("prevBtn"), -1);
        m_nextBtn = adoptPageButton(parts->getChildByName("nextBtn"), 1);
    });
    embed(mc);
    if (ifDrag && UIManager::isTouchMode())
        enableDragging();
}

// Gives null when the clip lacks the part. The target page is worked out at each press from the
// page then current.
Ref<Button> PagePanel::adoptPageButton(DisplayObject* placed, int direction)
{
    if (!placed)
        return nullptr;
    auto button = Button::createButtonOnStage(placed);
    m_input.add(button, Button::ACTION,
                {this, [this, direction] { scrollToPageIndex(m_currentPageIndex + direction, false, false); }});
    return button;
}

void PagePanel::enableDragging()
{
    m_pageDragMove = make<DragPageMove>(m_viewport->getContent());
    m_pageDragMove->setVertical(isVertical());
    // Hands the stored factor to the new drag helper, which did not exist when it was set.
    setFirction(m_firction);
    m_input.add(m_pageDragMove, DragEvent::DRAG_START, {this, [this] { setMotion(Motion::Drag); }});
    m_input.add(m_pageDragMove, DragEvent::MOVED, {this, &PagePanel::resetCell});
    m_input.add(m_pageDragMove, DragEvent::MOVED_PAGE, {this, &PagePanel::_onMovedPage});
    m_input.add(m_pageDragMove, DragEvent::DRAG_END, {this, &PagePanel::_onDragEnd});
    m_input.add(m_pageDragMove, DragEvent::TWEEN_END, {this, &PagePanel::comeToRest});
}

void PagePanel::setPageRowAndColumn(int pageRow, int pageColumn)
{
    // At least 1 each, because pageSize() is used as a divisor.
    changeLayout(m_pageRow, std::max(pageRow, 1));
    changeLayout(m_pageColumn, std::max(pageColumn, 1));
}

void PagePanel::setListData(AnyList listData, bool resetController)
{
    replaceItems(std::move(listData));
    if (resetController) {
        // Painting first counts the pages of the new list and sizes the viewport, on which the
        // scroll position depends.
        paintImmediately();
        scrollToFirstPage(true);
    }
}

// The base version of removeAllCell() is named because the override would also clear m_pitch.
// Without items layOutPages() could not measure it again, and the viewport would shrink to
// nothing.
void PagePanel::reset()
{
    setListData({});
    AbstractListComponent::removeAllCell(); // the pitch stays
    removeAllDot();
}

IListCellRender* PagePanel::getCell(int cellIndex) const
{
    if (cellIndex < 0 || cellIndex >= std::ssize(cells()))
        return nullptr;
    IListCellRender* cell = cells()[static_cast<std::size_t>(cellIndex)];
    // A pooled cell without a parent is not in use at present.
    return cell->getDisplayObject()->parent() ? cell : nullptr;
}

// Stops at the first position without a shown cell, which works because resetCell() fills the pool
// from the front.
std::vector<IListCellRender*> PagePanel::getCellList() const
{
    std::vector<IListCellRender*> shown;
    for (int position = 0; getCell(position); ++position)
        shown.push_back(getCell(position));
    return shown;
}

// Null when the selected item has no cell at the current scroll position.
IListCellRender* PagePanel::getSelectedCell() const
{
    for (IListCellRender* cell : getCellList()) {
        if (cell->getCellIndex() == getSelectedIndex())
            return cell;
    }
    return nullptr;
}

void PagePanel::scrollToIndex(int index, bool immediately, bool programmatic)
{
    // With 2 rows of 3, item 8 is on page 8 / 6 = 1.
    if (items().hasIndex(index))
        scrollToPageIndex(index / pageSize(), immediately, programmatic);
}

void PagePanel::scrollToItem(const Any& item, bool immediately, bool programmatic)
{
    scrollToIndex(items().indexOf(item), immediately, programmatic);
}

void PagePanel::scrollToFirstPage(bool immediately, bool programmatic)
{
    scrollToPageIndex(0, immediately, programmatic);
}

void PagePanel::scrollToLastPage(bool immediately, bool programmatic)
{
    scrollToPageIndex(m_maxPageIndex, immediately, programmatic);
}

void PagePanel::setFirction(double firction)
{
    m_firction = firction;
    if (m_pageDragMove) {
        m_pageDragMove->setFriction(firction);
        m_pageDragMove->setTraction(firction);
    }
}

void PagePanel::setDotClass(std::string_view dotClass)
{
    // Compared before m_dotClass is overwritten; the next buildPageNumber() makes a row from the
    // new symbol.
    if (dotClass != m_dotClass)
        removeAllDot();
    update(m_dotClass, std::string(dotClass));
}

void PagePanel::destroy()
{
    AbstractListComponent::destroy();
    // Takes the slide step off the frame loop. It also touches the page buttons, so it comes
    // before they are destroyed.
    setMotion(Motion::None);
    m_input.clear();
    for (Button* button : {m_prevBtn, m_nextBtn}) {
        if (button)
            button->destroy();
    }
    if (m_pageDragMove)
        m_pageDragMove->setMoveObject(nullptr);
    removeAllDot();
}

// The order matters: the layout gives the viewport its size, the drag helper and the dots are
// fitted to that size, and the page is placed last with the new page count.
void PagePanel::paintUI()
{
    if (!std::exchange(m_valid, true))
        layOutPages();
    m_viewport->paintImmediately();
    if (m_pageDragMove)
        m_pageDragMove->fitTo(*m_viewport);
    buildPageNumber();

    // A refresh ends a turn at once, but does not pull the page from under the finger.
    if (m_pageDragMove && m_pageDragMove->isPressed() && m_currentPageIndex <= m_maxPageIndex) {
        resetCell();
        paintController();
    } else {
        // Asking for the current page again clamps it if the list got shorter, snaps the content
        // to it and binds the cells.
        scrollToPageIndex(m_currentPageIndex, true, true);
    }
}

void PagePanel::removeAllCell()
{
    AbstractListComponent::removeAllCell();
    // The next cells may have another size, so the next layout with items measures again.
    m_pitch.reset();
}

void PagePanel::layOutPages()
{
    if (!m_pitch && getCellRender() && !items().empty()) {
        // The first pooled cell stands for all: every cell gets the same pitch.
        const Rect cell = pooledCell(0)->getCellRect();
        m_pitch = {std::trunc(cell.width + m_horizontalGap), std::trunc(cell.height + getVerticalGap())};
    }
    // 13 items at 6 a page give 12 / 6 = 2, so three pages. An empty list still counts as one
    // page.
    m_maxPageIndex = std::max(items().count() - 1, 0) / pageSize();

    const Point pitch = m_pitch.value_or(Point{});
    const Point page{pitch.x * m_pageColumn, pitch.y * m_pageRow};
    const int pages = m_maxPageIndex + 1;
    m_viewport->setWidth(page.x);
    m_viewport->setHeight(page.y);
    m_viewport->setContentSize(page.x * (isVertical() ? 1 : pages), page.y * (isVertical() ? pages : 1));
}

// Binds the cells in view, reusing the pool from its start. Along the axis it covers one column or
// row more than a page, since a moving page shows parts of both ends. With 3 columns of pitch 100
// and the content at -150, first is 1 and columns 1 to 4 are bound.
void PagePanel::resetCell()
{
    if (!m_pitch)
        return;
    const Point pitch = *m_pitch;
    // The content's start is negative once scrolled; a pull beyond the first page counts as 0.
    const double scrolled = std::max(-m_axis.start(m_viewport->getContent()), 0.0);
    const int first = m_axis.of(pitch) > 0 ? toInt(scrolled / m_axis.of(pitch)) : 0;
    const int firstRow = isVertical() ? first : 0;
    const int firstColumn = isVertical() ? 0 : first;
    const int lastRow = isVertical() ? first + m_pageRow : m_pageRow - 1;
    const int lastColumn = isVertical() ? m_pageColumn - 1 : first + m_pageColumn;

    std::size_t used = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Whole pages before the column, then the place inside its page. With 2 rows of 3,
            // column 4 in row 1 is 1 * 6 + 1 * 3 + 1 = 10. In a vertical panel the first term is
            // 0.
            const int index = column / m_pageColumn * pageSize() + row * m_pageColumn + column % m_pageColumn;
            // The pool position advances only for an existing item, so the cells in use have no
            // gap between them.
            if (items().hasIndex(index) && getCellRender())
                bindCell(*pooledCell(used++), *m_viewport, index, {pitch.x * column, pitch.y * row},
                         m_motion != Motion::None);
        }
    }
    hideCellsFrom(used);
}

void PagePanel::buildPageNumber()
{
    // A viewport without width means that no cell has been measured yet.
    if (m_dotClass.empty() || m_viewport->width() <= 0) {
        removeAllDot();
        return;
    }
    if (!m_dots) {
        m_dots = make<PageDots>(m_dotClass,
                                Callback<int>{this, [this](int page) { scrollToPageIndex(page, false, false); }});
        addChild(m_dots);
    }
    // The count comes first, as centring uses the width of the finished row.
    m_dots->setPageCount(m_maxPageIndex + 1);
    m_dots->setPosition(m_viewport->x() + (m_viewport->width() - m_dots->width()) / 2,
                        m_viewport->y() + m_viewport->height() + m_dotGap);
}

void PagePanel::removeAllDot()
{
    DisplayObjectUtils::removeFromParent(std::exchange(m_dots, nullptr));
}

void PagePanel::paintController()
{
    if (m_prevBtn)
        m_prevBtn->setEnabled(m_currentPageIndex > 0);
    if (m_nextBtn)
        m_nextBtn->setEnabled(m_currentPageIndex < m_maxPageIndex);
    if (m_dots)
        m_dots->setCurrentPage(m_currentPageIndex);
}

// The way for every page turn but a drag. The index changes at once, even when the content still
// has to slide there, so another press during the slide counts on from the new page.
void PagePanel::scrollToPageIndex(int pageIndex, bool immediately, bool programmatic)
{
    const int last = std::exchange(m_currentPageIndex, std::clamp(pageIndex, 0, m_maxPageIndex));
    // Stops the drag helper, so that it does not go on moving the same content.
    if (m_pageDragMove)
        m_pageDragMove->cancel();

    // Page 2 of a viewport 300 long puts the content at -600.
    m_targetValue = -m_axis.length(m_viewport) * m_currentPageIndex;
    if (immediately || m_axis.start(m_viewport->getContent()) == m_targetValue) {
        m_axis.setStart(m_viewport->getContent(), m_targetValue);
        comeToRest();
    } else {
        setMotion(Motion::Slide);
    }
    paintController();
    // Sent last, when index, buttons and dots already agree; a request for the page already
    // current sends nothing.
    if (m_currentPageIndex != last)
        fireStateChanged(programmatic);
}

// A moving page takes no taps, and a drag must not end in a press of a page button either.
void PagePanel::setMotion(Motion motion)
{
    m_motion = motion;
    // During a drag the viewport itself still takes the pointer while its cells do not; during a
    // slide neither does.
    m_viewport->setMouseEnabled(motion != Motion::Slide);
    m_viewport->setMouseChildren(motion == Motion::None);
    for (Button* button : {m_prevBtn, m_nextBtn}) {
        // A button disabled at the end of the list must not become clickable when the drag is
        // over.
        if (button)
            button->setMouseEnabled(button->isEnabled() && motion != Motion::Drag);
    }
    if (motion == Motion::Slide)
        Loop::addFrameListener({this, &PagePanel::_onSlideStep});
    else
        Loop::removeFrameListener({this, &PagePanel::_onSlideStep});
}

void PagePanel::comeToRest()
{
    // Set before the cells are bound, because resetCell() passes on whether the page is moving.
    setMotion(Motion::None);
    resetCell();
}

// Covers a fixed share of the remaining way each frame: at 0.7, a distance of 600 shrinks to 180
// and then 54. The steps get ever smaller, so below one pixel the content snaps to the target.
void PagePanel::_onSlideStep()
{
    if (m_motion != Motion::Slide)
        return; // ended earlier in this frame
    Sprite* content = m_viewport->getContent();
    const double distance = m_targetValue - m_axis.start(content);
    if (std::abs(distance) < 1) {
        m_axis.setStart(content, m_targetValue);
        comeToRest();
    } else {
        m_axis.setStart(content, m_axis.start(content) + distance * m_firction);
        resetCell();
    }
}

// Only the index, the controls and the listeners follow here; the drag helper does the moving. The
// direction is added without a clamp.
void PagePanel::_onMovedPage(const DragEvent& event)
{
    m_currentPageIndex += isVertical() ? event.getVerticalDirection() : event.getHorizontalDirection();
    paintController();
    fireStateChanged(false);
}

// The motion is checked because a page turn by code may have ended the drag before this event.
void PagePanel::_onDragEnd()
{
    // A drag that ends exactly on a page has no animation, whose end would do this.
    if (m_motion == Motion::Drag && !m_pageDragMove->isTweening())
        comeToRest();
}

} // namespace quarn
