/*
 * Keeps the scroll bars in step with a viewport. `initialize` must come first, since the other
 * methods use the viewport and the bars it stores. `onPaint` then sizes each enabled bar to the
 * window, and a move of the content is copied back into the bars' values.
 */
#include "framework/easyui/AbstractScrollController.h"

#include <algorithm>

namespace quarn {

void AbstractScrollController::initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                                          DisplayObject* verticalBar)
{
    m_owner = owner;
    m_viewport = viewport;
    if (horizontalBar)
        m_bars.push_back(adoptBar(horizontalBar, false));
    if (verticalBar)
        m_bars.push_back(adoptBar(verticalBar, true));
}

void AbstractScrollController::onPaint()
{
    for (AbstractScrollBar* bar : m_bars) {
        bar->setEnabled(m_owner && m_owner->isEnabled());
        if (!bar->isEnabled())
            continue;
        const Axis axis{bar->isVertical()};
        const double window = axis.length(m_viewport);
        const Silence quiet(bar);
        bar->setSize(axis, window);
        // The maximum is at least the window: content of 300 in a window of 500 gives 500, so the
        // extent covers the whole range and the bar cannot scroll.
        bar->setRange(0, 0, window, std::max(axis.length(m_viewport->getContentRect()), window), bar->isAdjusting());
    }
}

void AbstractScrollController::destroy()
{
    m_input.clear();
    for (AbstractScrollBar* bar : m_bars)
        bar->destroy();
}

void AbstractScrollController::moveTo(double x, double y)
{
    m_viewport->setContentXY(x, y);
    contentMoved();
}

void AbstractScrollController::contentMoved()
{
    for (AbstractScrollBar* bar : m_bars) {
        const Silence quiet(bar);
        // Content moves backwards as the value grows, so a start of -120 is the value 120.
        bar->setValue(-Axis{bar->isVertical()}.start(m_viewport->getContent()));
    }
    dispatchEvent(Event(CHANGED));
}

} // namespace quarn
