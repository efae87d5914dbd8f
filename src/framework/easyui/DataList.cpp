/*
 * Shows a scrolling column of cells in one of two layouts. With uniform rows, a small pool of
 * cells is bound again to the items in view at each scroll; otherwise each item gets its own cell,
 * and scrolling only attaches or detaches them. New data waits for paintUI, which rebuilds the
 * cells when the layout is no longer valid and then lets the scroll parts adjust to the new sizes.
 * Between paints, the controller's state changes lead to resetCell.
 */
#include "framework/easyui/DataList.h"

#include "framework/easyui/Adoption.h"
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace quarn {

Ref<DataList> DataList::createDataListOnStage(DisplayObject* mc, CellClass cellRender, ControllerClass controller)
{
    return adopt<DataList>(mc, cellRender, controller);
}

DataList::DataList(DisplayObject* mc, CellClass cellRender, ControllerClass controller)
    : m_scroll(this, mc, "viewport", controller)
{
    embed(mc);
    getController()->addStateChangedListener({this, &DataList::resetCell});
    setCellRender(cellRender);
}

void DataList::setListData(AnyList listData, bool resetController)
{
    replaceItems(std::move(listData));
    // A list that is showing keeps its cells until the paint, or it would blink empty at every refresh.
    if (!isOnStage() || items().empty())
        removeAllCell();
    if (resetController)
        getController()->moveTo(0, 0);
}

void DataList::scrollToIndex(int index)
{
    // The pitch comes from the last build: at 30 pixels a row, index 4 moves the content to y
    // -120. With a cell per item, the cell's own position is used, and an item without a cell yet
    // is ignored.
    if (!items().hasIndex(index))
        return;
    const auto position = static_cast<std::size_t>(index);
    if (m_unifyCellSize)
        m_scroll.moveYTo(-static_cast<double>(index) * m_cellHeight);
    else if (position < cells().size())
        m_scroll.moveYTo(-cells()[position]->getDisplayObject()->y());
}

void DataList::destroy()
{
    AbstractListComponent::destroy();
    getController()->removeStateChangedListener({this, &DataList::resetCell});
    m_scroll.destroy();
}

void DataList::paintUI()
{
    // Marked valid before the build, so that a change made by a cell during it can clear the flag
    // again and lead to another build.
    if (std::exchange(m_valid, true)) {
        markCells();
    } else {
        const Cells old = cells(); // while they live, the new cells can show their pictures at once
        removeAllCell();
        getViewport()->setContentSize(0, 0);
        if (getCellRender())
            m_unifyCellSize ? buildUniformCells() : buildCellPerItem();
    }
    m_scroll.paint();
}

void DataList::buildUniformCells()
{
    // The first cell is measured even for an empty list, as its height sets the pitch for all
    // rows.
    const Rect cell = pooledCell(0)->getCellRect();
    m_cellHeight = std::max(toInt(cell.height + getVerticalGap()), 0);
    if (items().empty())
        return;
    // A height of 100 with a pitch of 30 gives 4 + 1 = 5 cells: the extra one covers the row that
    // is partly scrolled in. A pitch of 0 would divide by zero, so one cell is used.
    const double fitting = m_cellHeight > 0 ? std::ceil(height() / m_cellHeight) + 1 : 1;
    pooledCell(std::min(static_cast<std::size_t>(fitting), items().size()) - 1);

    Viewport* viewport = getViewport();
    // The content is as high as all items together, not just the pooled cells, so that the scroll
    // range covers the whole list.
    viewport->setContentSize(cell.width, static_cast<double>(m_cellHeight) * items().count());
    viewport->setContentXY(viewport->getContent()->x(), viewport->getContent()->y());
    bindVisibleRows();
}

void DataList::buildCellPerItem()
{
    Point size;
    // Stops as soon as binding a cell invalidates the layout, since the rest would be built in
    // vain.
    for (int index = 0; index < items().count() && m_valid; ++index) {
        const auto cell = pooledCell(static_cast<std::size_t>(index));
        bindCell(*cell, *getViewport(), index, {0, size.y}, false);
        // Heights of 20 and 30 with a gap of 5 place the cells at 0 and 25 and end at 60. The
        // width is that of the last cell.
        size = {cell->getCellRect().width, size.y + cell->getCellRect().height + getVerticalGap()};
    }
    getViewport()->setContentSize(size.x, size.y);
    showVisibleCells();
}

void DataList::bindVisibleRows()
{
    const double scrolled = std::max(-getViewport()->getContent()->y(), 0.0);
    // Scrolled by 95 with a pitch of 30, the first bound row is 3, placed at 90. Content pulled
    // below the top counts as 0.
    int index = m_cellHeight > 0 ? toInt(scrolled / m_cellHeight) : 0;
    std::size_t used = 0;
    for (; used < cells().size() && index < items().count(); ++used, ++index) {
        const Point place{0, static_cast<double>(index) * m_cellHeight};
        bindCell(*pooledCell(used), *getViewport(), index, place, getController()->isAdjusting());
    }
    hideCellsFrom(used);
}

void DataList::showVisibleCells()
{
    Viewport* viewport = getViewport();
    // The window in the content's coordinates: content at y -100 shifts it 100 down.
    const Rect window = viewport->getViewportRect().translated(0, -viewport->getContent()->y());
    for (IListCellRender* cell : Cells(cells())) {
        DisplayObject* shown = cell->getDisplayObject();
        if (!cell->getCellRect().intersects(window))
            viewport->removeChild(shown);
        else if (!shown->parent())
            viewport->addChild(shown);
    }
}

void DataList::resetCell()
{
    if (m_unifyCellSize)
        bindVisibleRows();
    else
        showVisibleCells();
}

} // namespace quarn
