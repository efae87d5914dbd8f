/*
 * Turns a bar's range into the place and length of its thumb, in proportion to the track.
 */
#include "framework/easyui/AbstractScrollBar.h"

#include "framework/easyui/RangeModel.h"
#include "runtime/core/Numbers.h"

namespace quarn {

AbstractScrollBar::AbstractScrollBar(bool vertical, double minimum, double value, double extent, double maximum)
    : AbstractRangeComponent(make<RangeModel>(minimum, value, extent, maximum))
    , m_axis{vertical}
{}

void AbstractScrollBar::setSize(Axis axis, double size)
{
    double& stored = axis.vertical ? m_size.y : m_size.x;
    if (axis.vertical == m_axis.vertical)
        update(stored, size);
    else
        stored = size;
}

// On a track of 200 with a range of 0 to 1000, value 250 gives 50, and an extent of 400 makes the
// thumb 80 long.
double AbstractScrollBar::thumbOffset(double trackLength) const
{
    return roundHalfUp(trackLength * (getValue() - getMinimum()) / span());
}

double AbstractScrollBar::thumbLength(double trackLength) const
{
    return roundHalfUp(trackLength * getExtent() / span());
}

} // namespace quarn
