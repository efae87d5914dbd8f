#pragma once

#include "framework/easyui/AbstractScrollController.h"
#include "framework/easyui/utils/DragMove.h"

namespace quarn {

/// Scrolls by dragging the content, along each axis that has an indicator.
class ScrollDragController : public AbstractScrollController {
public:
    void initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                    DisplayObject* verticalBar) override;
    void onPaint() override;
    void destroy() override;

protected:
    Ref<AbstractScrollBar> adoptBar(DisplayObject* placed, bool vertical) override;

private:
    void setAdjusting(bool adjusting);
    void _onDragStart();

    Ref<DragMove> m_dragMove;
};

} // namespace quarn
