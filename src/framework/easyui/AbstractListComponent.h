#pragma once

#include "framework/easyui/IListCellRender.h"
#include "framework/easyui/Viewport.h"
#include "framework/easyui/event/SelectionEvent.h"

namespace quarn {

/// What a `DataList` and a `PagePanel` share: the items, the selection, and a pool of cells that select when tapped.
class AbstractListComponent : public SelectionSource<Component> {
public:
    /// A copy of the items.
    AnyList getListData() const { return m_listData; }

    /// An index outside the list selects nothing. The event is sent even when the index stays the same, so that every
    /// tap on a cell is heard.
    void setSelectedIndex(int selectedIndex, bool programmatic = true);
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedItem(const Any& item, bool programmatic = true)
    {
        setSelectedIndex(m_listData.indexOf(item), programmatic);
    }
    /// A pointer read from it stays good to the end of the current event, even if the items are replaced.
    Any getSelectedItem() const { return m_listData.itemAt(m_selectedIndex); }

    void setCellRender(CellClass cellRender) { changeLayout(m_cellRender, cellRender); }
    CellClass getCellRender() const { return m_cellRender; }
    void setVerticalGap(int verticalGap) { changeLayout(m_verticalGap, verticalGap); }
    int getVerticalGap() const { return m_verticalGap; }

    void destroy() override;

    using Cells = std::vector<Ref<IListCellRender>>;
    /// The pool, whose cells out of sight are off the stage.
    const Cells& cells() const { return m_cellList; }

protected:
    const AnyList& items() const { return m_listData; }
    /// Keeps the selected index if it lies in the new list, and marks the cells invalid.
    void replaceItems(AnyList listData);

    /// Stores a property that the cells depend on; a change drops them all.
    template<class T>
    void changeLayout(T& property, T value)
    {
        if (std::exchange(property, value) == value)
            return;
        removeAllCell();
        m_valid = false;
        repaint();
    }

    /// The pool's cell at a position, made if the pool is too short. It needs a cell class.
    Ref<IListCellRender> pooledCell(std::size_t position);
    /// Shows the item of an index in a cell, at a place in the viewport.
    void bindCell(IListCellRender& cell, Viewport& viewport, int index, Point place, bool adjusting);
    /// Takes the pool's cells from a position on out of the viewport.
    void hideCellsFrom(std::size_t position);
    /// Passes the selection and the enabled state on to the cells.
    void markCells();
    virtual void removeAllCell();

    /// The cells match the items and the layout.
    bool m_valid = false;

private:
    void mark(IListCellRender& cell) const;
    void _onCellPointer(const Event& event);

    AnyList m_listData;
    int m_selectedIndex = -1;
    CellClass m_cellRender = nullptr;
    int m_verticalGap = 0;
    Cells m_cellList;
    Subscriptions m_cellInput;
};

} // namespace quarn
