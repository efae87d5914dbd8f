/*
 * Supplies the speeds for free scrolling: kept or damped while the object covers the window, held
 * back or turned into a pull toward an edge otherwise.
 */
#include "framework/easyui/utils/DragMove.h"

#include "runtime/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace quarn {

DragMove::DragMove(DisplayObject* moveObj)
    : AbstractDrag({FORCE_FRICTION, FORCE_REACTION, FORCE_TRACTION, OFFSET, OFFSET_FRICTION})
{
    setMoveObject(moveObj);
}

void DragMove::setMoveObject(DisplayObject* object)
{
    // Setting the same object again keeps a size given through `setMoveObjectSize`. The test needs
    // the old object, so it precedes the base call.
    if (object && object != getMoveObject())
        setMoveObjectSize(toInt(object->width()), toInt(object->height()));
    AbstractDrag::setMoveObject(object);
}

bool DragMove::passesThreshold(Point travel) const
{
    if (m_lockHorizontal)
        return std::abs(travel.y) > THRESHOLD;
    return !m_lockVertical || std::abs(travel.x) > THRESHOLD;
}

double DragMove::nextSpeed(Axis axis, double speed) const
{
    const double position = axis.start(getMoveObject());
    const double nearest = axis.start(getMoveRect());
    const double farthest = nearest + axis.length(getMoveRect()) - objectLength(axis);
    if (position <= nearest && position >= farthest)
        return isPressed() ? speed : speed * getFriction();
    if (isPressed())
        return speed * getReaction();
    // An object smaller than the window returns to the near edge from either side.
    const double edge = position > nearest ? nearest : std::min(farthest, nearest);
    // With a window from 0 to 100, an object of 250 and a traction of 0.3, `farthest` is -150: a
    // release at -170 gives a speed of 6, one at 50 gives -15.
    return (edge - position) * getTraction();
}

} // namespace quarn
