#pragma once

#include "framework/easyui/AbstractScrollBar.h"
#include "framework/easyui/IScrollController.h"
#include "framework/easyui/Viewport.h"

namespace quarn {

/// What the mouse and the drag controller share: scroll parts whose range and value follow the viewport.
class AbstractScrollController : public IScrollController {
public:
    void initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                    DisplayObject* verticalBar) override;
    void onPaint() override;
    void destroy() override;
    void moveTo(double x, double y) override;
    bool isAdjusting() const override { return m_adjusting; }

protected:
    virtual Ref<AbstractScrollBar> adoptBar(DisplayObject* placed, bool vertical) = 0;
    /// Shows the content's position in the bars and sends `CHANGED`.
    void contentMoved();

    Ref<Viewport> m_viewport;
    std::vector<Ref<AbstractScrollBar>> m_bars;
    Subscriptions m_input;
    bool m_adjusting = false;

private:
    WeakRef<Component> m_owner;
};

} // namespace quarn
