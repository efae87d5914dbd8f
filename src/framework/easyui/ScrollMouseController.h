#pragma once

#include "framework/easyui/AbstractScrollController.h"

namespace quarn {

class PointerEvent;

/// Scrolls by scroll bars and the wheel.
class ScrollMouseController : public AbstractScrollController {
public:
    /// The increment of new controllers.
    static inline int SCROLL_INCREMENT = 20;

    void initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                    DisplayObject* verticalBar) override;

    /// The pixels of a wheel step and of a step on a bar's track.
    void setIncrement(int increment);
    int getIncrement() const { return m_increment; }

protected:
    Ref<AbstractScrollBar> adoptBar(DisplayObject* placed, bool vertical) override;

private:
    void _onWheel(const PointerEvent& event);
    void _onBarChanged(const Event& event);

    int m_increment = SCROLL_INCREMENT;
};

} // namespace quarn
