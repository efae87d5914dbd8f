/*
 * The contract between a scroll panel and its content: the panel hands over owner, data and
 * enabled state, and the content answers with a display object and reports size changes by event.
 */
#pragma once

#include "framework/easyui/Component.h"

namespace quarn {

/// What a `ScrollPanel` shows.
class IScrollPanelRender : public EventDispatcher {
public:
    /// Tells the panel to measure the content again.
    static constexpr std::string_view RESIZE = "AbstractScrollPanelRender.resize";

    virtual void setOwner(Component* owner) = 0;
    virtual Component* getOwner() const = 0;
    virtual void setData(const Any& data) = 0;
    virtual const Any& getData() const = 0;
    virtual DisplayObject* getDisplayObject() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void destroy() = 0;

    void addResizeListener(const Listener& listener, int priority = 0)
    {
        addEventListener(RESIZE, listener, false, priority);
    }
    // Takes a listener equal to the one that was added.
    void removeResizeListener(const Listener& listener) { removeEventListener(RESIZE, listener); }
};

} // namespace quarn
