#pragma once

#include "framework/easyui/Component.h"
#include "framework/utils/Factory.h"

namespace quarn {

/// A cell of a `DataList` or `PagePanel`. Cells are recycled: each shows one item after another.
class IListCellRender : public Object {
public:
    virtual void setCellIndex(int index) = 0;
    virtual int getCellIndex() const = 0;
    virtual void setOwner(Component* owner) = 0;
    virtual Component* getOwner() const = 0;
    virtual void setData(const Any& data) = 0;
    virtual const Any& getData() const = 0;
    virtual void setCellXY(double x, double y) = 0;
    virtual Rect getCellRect() = 0;
    virtual DisplayObject* getDisplayObject() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setSelected(bool selected) = 0;
    /// Set, before the data, while the list is moving.
    virtual void setAdjusting(bool adjusting) = 0;
    /// Clears what the cell shows.
    virtual void reset() = 0;
    virtual void destroy() = 0;

    /// Pointer feedback, which the selected cell does not get.
    virtual void onRollover() = 0;
    virtual void onRollout() = 0;
    virtual void onTouchBegin() = 0;
    virtual void onTouchEnd() = 0;
};

using CellClass = Factory<IListCellRender>;

template<class Cell>
CellClass cellClass()
{
    return &construct<IListCellRender, Cell>;
}

} // namespace quarn
