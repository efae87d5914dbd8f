/*
 * Keeps the items, the selected index and a pool of cells for the list widgets built on it.
 * `pooledCell` grows the pool on demand, `bindCell` puts an item into a cell, and `hideCellsFrom`
 * takes cells off the stage without destroying them. Pointer events from the cells come back
 * through one handler, which turns a tap into a selection and other input into the cell's own
 * feedback.
 */
#include "framework/easyui/AbstractListComponent.h"

#include "framework/easyui/UIManager.h"
#include "framework/utils/DisplayObjectUtils.h"

#include <algorithm>

namespace quarn {

void AbstractListComponent::setSelectedIndex(int selectedIndex, bool programmatic)
{
    // Read before `update` overwrites it, as the event carries both indexes. With 3 items and
    // index 1 selected, asking for 5 stores -1 and reports a change from 1 to -1.
    const int last = m_selectedIndex;
    update(m_selectedIndex, m_listData.hasIndex(selectedIndex) ? selectedIndex : -1);
    fireSelectionChanged(last, m_selectedIndex, programmatic);
}

void AbstractListComponent::destroy()
{
    Component::destroy();
    // A null class passes through `changeLayout`, which destroys the pooled cells.
    setCellRender(nullptr);
}

void AbstractListComponent::replaceItems(AnyList listData)
{
    m_listData.replace(std::move(listData));
    m_valid = false;
    repaint();
    // Index 4 survives a new list of 5 items, but with 4 items it is out of range and the
    // selection is cleared.
    if (m_selectedIndex >= m_listData.count())
        setSelectedIndex(-1);
}

Ref<IListCellRender> AbstractListComponent::pooledCell(std::size_t position)
{
    const PointerTypes& types = PointerEvent::types();
    // Fills every position up to the one asked for: with 1 cell in the pool, position 3 makes 3
    // more.
    while (m_cellList.size() <= position) {
        const Ref<IListCellRender> cell = m_cellRender();
        cell->setOwner(this);
        for (const std::string_view type :
             {types.tap, types.press, types.move, types.release, types.rollOver, types.rollOut})
            m_cellInput.add(cell->getDisplayObject(), type, {this, &AbstractListComponent::_onCellPointer});
        m_cellList.push_back(cell);
    }
    return m_cellList[position];
}

void AbstractListComponent::bindCell(IListCellRender& cell, Viewport& viewport, int index, Point place, bool adjusting)
{
    DisplayObject* shown = cell.getDisplayObject();
    if (!shown->parent())
        viewport.addChild(shown);
    cell.setCellXY(place.x, place.y);
    // The index and the adjusting flag go in before the data, so that a cell can use them while it
    // takes the data. `mark` compares the cell's index, so it must also come after this.
    cell.setCellIndex(index);
    cell.setAdjusting(adjusting);
    cell.setData(m_listData.itemAt(index));
    mark(cell);
    paintWithin(*shown);
}

void AbstractListComponent::hideCellsFrom(std::size_t position)
{
    for (; position < m_cellList.size(); ++position)
        DisplayObjectUtils::removeFromParent(m_cellList[position]->getDisplayObject());
}

void AbstractListComponent::markCells()
{
    for (IListCellRender* cell : m_cellList)
        mark(*cell);
}

void AbstractListComponent::removeAllCell()
{
    m_cellInput.clear();
    hideCellsFrom(0);
    // The member is emptied before the first cell is destroyed, and the list taken from it keeps
    // the cells alive through the loop.
    for (IListCellRender* cell : std::exchange(m_cellList, {}))
        cell->destroy();
}

void AbstractListComponent::mark(IListCellRender& cell) const
{
    cell.setSelected(cell.getCellIndex() == m_selectedIndex);
    cell.setEnabled(isEnabled());
}

void AbstractListComponent::_onCellPointer(const Event& event)
{
    const auto found = std::ranges::find_if(
        m_cellList, [&](const IListCellRender* cell) { return cell->getDisplayObject() == event.currentTarget(); });
    if (found == m_cellList.end())
        return;
    // Holds the cell itself, because a listener called from here may empty the pool.
    const Ref<IListCellRender> cell = *found;
    const std::string& type = event.type();
    constexpr PointerTypes touch = PointerEvent::TOUCH;

    // Tested before the check for the selected cell, so that a tap there still sends its event
    // while its other input is ignored.
    if (type == PointerEvent::types().tap)
        setSelectedIndex(cell->getCellIndex(), false);
    else if (cell->getCellIndex() == m_selectedIndex)
        return;
    else if (type == touch.press)
        cell->onTouchBegin();
    else if (type == touch.move || type == touch.release || type == touch.rollOut)
        cell->onTouchEnd();
    else if (type == PointerEvent::MOUSE.rollOver)
        cell->onRollover();
    else if (type == PointerEvent::MOUSE.rollOut)
        cell->onRollout();
}

} // namespace quarn
