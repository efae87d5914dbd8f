#include "framework/easyui/ScrollIndicator.h"

#include "framework/easyui/Adoption.h"

#include <algorithm>

namespace quarn {

Ref<ScrollIndicator> ScrollIndicator::createScrollIndicatorOnStage(DisplayObject* mc, bool vertical, double minimum,
                                                                   double value, double extent, double maximum)
{
    return adopt<ScrollIndicator>(mc, vertical, minimum, value, extent, maximum);
}

ScrollIndicator::ScrollIndicator(DisplayObject* mc, bool vertical, double minimum, double value, double extent,
                                 double maximum)
    : AbstractScrollBar(vertical, minimum, value, extent, maximum)
{
    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        m_track = parts->getChildByName("track");
        m_thumb = parts->child("thumb");
    });
    embed(mc);
    setMouseEnabled(false);
    setMouseChildren(false);
    setSize(axis(), axis().length(mc));
    setSize(axis().across(), axis().across().length(m_track ? m_track : m_thumb));
}

void ScrollIndicator::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    setMouseEnabled(false);
}

void ScrollIndicator::paintUI()
{
    const double trackLength = std::max(length(), 0.0);
    if (m_track) {
        m_track->setPosition(0, 0);
        axis().setLength(m_track, trackLength);
    }
    m_thumb->setVisible(canScroll());
    if (!canScroll())
        return;
    axis().setStart(m_thumb, thumbOffset(trackLength));
    axis().setLength(m_thumb, thumbLength(trackLength));
    axis().across().setLength(m_thumb, thickness());
}

} // namespace quarn
