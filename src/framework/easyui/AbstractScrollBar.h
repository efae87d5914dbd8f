#pragma once

#include "framework/easyui/AbstractRangeComponent.h"
#include "framework/easyui/utils/Axis.h"

namespace quarn {

/// What a scroll bar and a scroll indicator share: a direction, a laid-out size and a thumb that shows the range.
class AbstractScrollBar : public AbstractRangeComponent {
public:
    bool isVertical() const { return m_axis.vertical; }

    /// Only a change along the bar repaints it.
    void setSizeWidth(double width) { setSize({false}, width); }
    double getSizeWidth() const { return m_size.x; }
    void setSizeHeight(double height) { setSize({true}, height); }
    double getSizeHeight() const { return m_size.y; }
    void setSize(Axis axis, double size);

protected:
    AbstractScrollBar(bool vertical, double minimum, double value, double extent, double maximum);

    Axis axis() const { return m_axis; }
    double length() const { return m_axis.of(m_size); }
    double thickness() const { return m_axis.across().of(m_size); }

    double span() const { return getMaximum() - getMinimum(); }
    /// False when the bar is disabled or the window covers the whole range.
    bool canScroll() const { return isEnabled() && span() > 0 && span() > getExtent(); }
    /// The thumb's place and length on a track. They need `canScroll`.
    double thumbOffset(double trackLength) const;
    double thumbLength(double trackLength) const;

private:
    Axis m_axis;
    Point m_size;
};

} // namespace quarn
