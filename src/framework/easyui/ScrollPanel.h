#pragma once

#include "framework/easyui/IScrollPanelRender.h"
#include "framework/easyui/ScrollParts.h"

namespace quarn {

/// Scrolls the display object of one render inside its clip's part "viewport".
class ScrollPanel : public Component {
public:
    static Ref<ScrollPanel> createScrollPanelOnStage(DisplayObject* mc, ControllerClass controller = nullptr);
    explicit ScrollPanel(DisplayObject* mc, ControllerClass controller = nullptr);

    /// Destroys the render that it replaces, and scrolls back to the start.
    void setRender(IScrollPanelRender* render);
    IScrollPanelRender* getRender() const { return m_render; }
    IScrollController* getController() const { return m_scroll.controller; }
    Viewport* getViewport() const { return m_scroll.viewport; }

    /// The value is the content's position: 0 at the start and negative further on.
    void moveVerticalTo(double value) { m_scroll.moveYTo(value); }
    void moveHorizontalTo(double value) { m_scroll.moveXTo(value); }

    void setFitContentWidth(bool fit) { getViewport()->setFitContentWidth(fit); }
    bool isFitContentWidth() const { return getViewport()->isFitContentWidth(); }
    void setFitContentHeight(bool fit) { getViewport()->setFitContentHeight(fit); }
    bool isFitContentHeight() const { return getViewport()->isFitContentHeight(); }

    void setEnabled(bool enabled) override;
    void destroy() override;

protected:
    void paintUI() override;

private:
    ScrollParts m_scroll;
    Ref<IScrollPanelRender> m_render;
};

} // namespace quarn
