#include "framework/easyui/ScrollMouseController.h"

#include "framework/easyui/ScrollBar.h"
#include "runtime/events/PointerEvent.h"

namespace quarn {

void ScrollMouseController::initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                                       DisplayObject* verticalBar)
{
    AbstractScrollController::initialize(owner, viewport, horizontalBar, verticalBar);
    m_input.add(viewport, PointerEvent::WHEEL, {this, &ScrollMouseController::_onWheel});
    setIncrement(m_increment);
}

void ScrollMouseController::setIncrement(int increment)
{
    m_increment = increment;
    for (AbstractScrollBar* bar : m_bars)
        as<ScrollBar>(bar)->setBlockIncrement(increment);
}

Ref<AbstractScrollBar> ScrollMouseController::adoptBar(DisplayObject* placed, bool vertical)
{
    auto bar = ScrollBar::createScrollBarOnStage(placed, vertical);
    m_input.add(bar, StateEvent::CHANGED, {this, &ScrollMouseController::_onBarChanged});
    return bar;
}

void ScrollMouseController::_onWheel(const PointerEvent& event)
{
    const Rect content = m_viewport->getContentRect();
    moveTo(content.x, content.y + (event.delta > 0 ? m_increment : -m_increment));
}

void ScrollMouseController::_onBarChanged(const Event& event)
{
    const auto* bar = as<ScrollBar>(event.currentTarget());
    const Rect content = m_viewport->getContentRect();
    m_adjusting = bar->isAdjusting();
    if (bar->isVertical())
        moveTo(content.x, -bar->getValue());
    else
        moveTo(-bar->getValue(), content.y);
}

} // namespace quarn
