#pragma once

#include "framework/easyui/AbstractListCellRender.h"
#include "runtime/library/Library.h"

namespace quarn {

/// A cell over a library symbol that shows items of one type. Each binding calls `reset`, then `show` unless the item
/// is nothing or of another type.
template<class Item>
class ListCell : public AbstractListCellRender {
public:
    void setData(const Any& data) override
    {
        AbstractListCellRender::setData(data);
        reset();
        if (const Item* item = getItem())
            show(*item);
    }

    /// The item shown, or null.
    auto* getItem() const { return getData().template as<Item>(); }

protected:
    explicit ListCell(std::string_view symbol) { initializeCell(Library::create(symbol)); }

    virtual void show(const Item& item) = 0;
};

} // namespace quarn
