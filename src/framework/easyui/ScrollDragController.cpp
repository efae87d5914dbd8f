#include "framework/easyui/ScrollDragController.h"

#include "framework/easyui/ScrollIndicator.h"

namespace quarn {

void ScrollDragController::initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                                      DisplayObject* verticalBar)
{
    m_dragMove = make<DragMove>(viewport->getContent());
    m_dragMove->setLockHorizontal(!horizontalBar);
    m_dragMove->setLockVertical(!verticalBar);
    AbstractScrollController::initialize(owner, viewport, horizontalBar, verticalBar);
    m_dragMove->fitTo(*viewport);

    m_input.add(m_dragMove, DragEvent::DRAG_START, {this, &ScrollDragController::_onDragStart});
    m_input.add(m_dragMove, DragEvent::MOVED, {this, &ScrollDragController::contentMoved});
    m_input.add(m_dragMove, DragEvent::DRAG_END, {this, [this] { m_viewport->getContent()->setMouseChildren(true); }});
    m_input.add(m_dragMove, DragEvent::TWEEN_END, {this, [this] { setAdjusting(false); }});
}

void ScrollDragController::onPaint()
{
    m_dragMove->fitTo(*m_viewport);
    AbstractScrollController::onPaint();
}

void ScrollDragController::destroy()
{
    AbstractScrollController::destroy();
    m_dragMove->setMoveObject(nullptr);
}

Ref<AbstractScrollBar> ScrollDragController::adoptBar(DisplayObject* placed, bool vertical)
{
    return ScrollIndicator::createScrollIndicatorOnStage(placed, vertical);
}

void ScrollDragController::setAdjusting(bool adjusting)
{
    m_adjusting = adjusting;
    dispatchEvent(Event(CHANGED));
}

void ScrollDragController::_onDragStart()
{
    // The button under the finger may belong to another item by the release, so a drag must not press it.
    // A drag on both axes starts with the least tremor, though, and would leave no way to press anything.
    if (m_bars.size() == 1)
        m_viewport->getContent()->setMouseChildren(false);
    setAdjusting(true);
}

} // namespace quarn
