#pragma once

#include "framework/easyui/AbstractListComponent.h"
#include "framework/easyui/ScrollParts.h"

namespace quarn {

/// A vertical list in its clip's part "viewport". It keeps only the cells that fit, plus one, and binds them to other
/// items as it scrolls.
class DataList : public AbstractListComponent {
public:
    static Ref<DataList> createDataListOnStage(DisplayObject* mc, CellClass cellRender = nullptr,
                                               ControllerClass controller = nullptr);
    explicit DataList(DisplayObject* mc, CellClass cellRender = nullptr, ControllerClass controller = nullptr);

    /// The next paint destroys the cells and builds new ones. `resetController` scrolls back to the top.
    void setListData(AnyList listData, bool resetController = true);
    void reset() { setListData({}); }

    /// Off, every item has a cell of its own, which may have its own height.
    void setUnifyCellSize(bool unify) { changeLayout(m_unifyCellSize, unify); }
    bool isUnifyCellSize() const { return m_unifyCellSize; }

    /// Brings an item as near to the top as it can come. An index outside the list is ignored.
    void scrollToIndex(int index);
    void scrollToItem(const Any& item) { scrollToIndex(items().indexOf(item)); }

    IScrollController* getController() const { return m_scroll.controller; }
    Viewport* getViewport() const { return m_scroll.viewport; }

    void destroy() override;

protected:
    void paintUI() override;

private:
    void buildUniformCells();
    void buildCellPerItem();
    void bindVisibleRows();
    void showVisibleCells();
    void resetCell();

    ScrollParts m_scroll;
    /// The pitch of uniform rows, gap included.
    int m_cellHeight = 0;
    bool m_unifyCellSize = true;
};

} // namespace quarn
