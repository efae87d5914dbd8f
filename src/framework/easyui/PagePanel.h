#pragma once

#include "framework/easyui/AbstractListComponent.h"
#include "framework/easyui/PageDots.h"
#include "framework/easyui/event/StateEvent.h"
#include "framework/easyui/utils/DragPageMove.h"

#include <optional>

namespace quarn {

/// Shows items in pages of rows and columns in its clip's part "viewport", which takes the size of one page.
/// Pages turn by the optional "prevBtn" and "nextBtn", by dots, by code and, in touch mode, by dragging; each change of
/// page sends a `StateEvent`. Only the cells of one page and of the column or row that slides in exist.
class PagePanel : public StateSource<AbstractListComponent> {
public:
    static Ref<PagePanel> createPagePanelOnStage(DisplayObject* mc, bool vertical = false, int pageRow = 1,
                                                 int pageColumn = 1);
    explicit PagePanel(DisplayObject* mc, bool vertical = false, int pageRow = 1, int pageColumn = 1,
                       bool ifDrag = true);

    bool isVertical() const { return m_axis.vertical; }
    void setPageRowAndColumn(int pageRow, int pageColumn);
    void setPageRow(int pageRow) { setPageRowAndColumn(pageRow, m_pageColumn); }
    int getPageRow() const { return m_pageRow; }
    void setPageColumn(int pageColumn) { setPageRowAndColumn(m_pageRow, pageColumn); }
    int getPageColumn() const { return m_pageColumn; }
    void setHorizontalGap(int horizontalGap) { changeLayout(m_horizontalGap, horizontalGap); }
    int getHorizontalGap() const { return m_horizontalGap; }

    /// The cells stay and are bound anew. The page stays too, unless `resetController` jumps to the first at once.
    void setListData(AnyList listData, bool resetController = false);
    /// Drops the items, the cells and the dots.
    void reset();

    /// These give only cells that are in the content, by their position in the pool.
    IListCellRender* getCell(int cellIndex) const;
    std::vector<IListCellRender*> getCellList() const;
    IListCellRender* getSelectedCell() const;

    /// These clamp to the pages counted at the last paint. An item that is not in the list is ignored.
    void scrollToIndex(int index, bool immediately = false, bool programmatic = true);
    void scrollToItem(const Any& item, bool immediately = false, bool programmatic = true);
    void scrollToFirstPage(bool immediately = false, bool programmatic = true);
    void scrollToLastPage(bool immediately = false, bool programmatic = true);
    int getCurrentPageIndex() const { return m_currentPageIndex; }

    /// The share of the remaining way that a turning page covers each frame.
    void setFirction(double firction);
    double getFirction() const { return m_firction; }

    /// The library symbol of one dot, with a button's frames; "" shows no dots.
    void setDotClass(std::string_view dotClass);
    const std::string& getDotClass() const { return m_dotClass; }
    /// The distance from the viewport down to the dots.
    void setDotGap(int dotGap) { m_dotGap = dotGap; }
    int getDotGap() const { return m_dotGap; }

    void destroy() override;

protected:
    void paintUI() override;
    void removeAllCell() override;

private:
    enum class Motion { None, Slide, Drag };

    Ref<Button> adoptPageButton(DisplayObject* placed, int direction);
    void enableDragging();
    int pageSize() const { return m_pageRow * m_pageColumn; }
    void layOutPages();
    void resetCell();
    void buildPageNumber();
    void removeAllDot();
    void paintController();

    void scrollToPageIndex(int pageIndex, bool immediately, bool programmatic);
    void setMotion(Motion motion);
    void comeToRest();
    void _onSlideStep();
    void _onMovedPage(const DragEvent& event);
    void _onDragEnd();

    Axis m_axis;
    int m_pageRow = 1;
    int m_pageColumn = 1;
    int m_horizontalGap = 0;
    Ref<Viewport> m_viewport;
    Ref<Button> m_prevBtn;
    Ref<Button> m_nextBtn;
    Ref<DragPageMove> m_pageDragMove;
    Subscriptions m_input;

    /// A cell's size with the gaps; none until it is measured.
    std::optional<Point> m_pitch;
    int m_currentPageIndex = 0;
    int m_maxPageIndex = 0;
    Motion m_motion = Motion::None;
    double m_targetValue = 0;
    double m_firction = 0.7;

    std::string m_dotClass;
    Ref<PageDots> m_dots;
    int m_dotGap = 12;
};

} // namespace quarn
