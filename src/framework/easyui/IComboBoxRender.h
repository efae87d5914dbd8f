#pragma once

#include "framework/easyui/Component.h"
#include "framework/easyui/event/SelectionEvent.h"

namespace quarn {

/// The list of a `ComboBox`: it holds the choices and the selection, and shows them when it is opened.
class IComboBoxRender : public SelectionSource<EventDispatcher> {
public:
    virtual void setOwner(Component* owner) = 0;
    virtual Component* getOwner() const = 0;
    virtual void setData(AnyList data) = 0;
    virtual const AnyList& getData() const = 0;
    virtual void setSelectedIndex(int index, bool programmatic = true) = 0;
    virtual int getSelectedIndex() const = 0;
    virtual void setSelectedItem(const Any& item, bool programmatic = true) = 0;
    virtual Any getSelectedItem() const = 0;
    virtual void open() = 0;
    virtual void destroy() = 0;
};

} // namespace quarn
