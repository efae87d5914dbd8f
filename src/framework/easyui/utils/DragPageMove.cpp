#include "framework/easyui/utils/DragPageMove.h"

#include <cmath>

namespace quarn {

DragPageMove::DragPageMove(DisplayObject* moveObj)
    : AbstractDrag({FORCE_FRICTION, FORCE_REACTION, FORCE_TRACTION, OFFSET, OFFSET_FRICTION})
{
    AbstractDrag::setMoveObject(moveObj);
}

bool DragPageMove::pressed()
{
    if (isTweening())
        return false;
    m_targetValue = m_axis.start(getMoveObject());
    motion(m_axis).speed = 0; // or a tap would turn the page with the last flick's speed
    return true;
}

bool DragPageMove::passesThreshold(Point travel) const
{
    return std::abs(m_axis.of(travel)) > THRESHOLD;
}

double DragPageMove::nextSpeed(Axis axis, double speed) const
{
    const double distance = m_targetValue - axis.start(getMoveObject());
    if (distance == 0)
        return isPressed() ? speed : speed * getFriction();
    return isPressed() ? speed * getReaction() : distance * getTraction();
}

bool DragPageMove::released()
{
    if (const int turn = pagesToTurn()) {
        m_targetValue -= turn * m_axis.length(getMoveRect());
        send(DragEvent::MOVED_PAGE, isVertical() ? 0 : turn, isVertical() ? turn : 0);
    }
    return getMoveObject() && m_axis.start(getMoveObject()) != m_targetValue;
}

// Whether a page exists is judged from the page that the drag left, not from where the finger has pulled it.
int DragPageMove::pagesToTurn()
{
    const double windowStart = m_axis.start(getMoveRect());
    const double pageSize = m_axis.length(getMoveRect());
    const double pulled = m_axis.start(getMoveObject()) - m_targetValue;
    const double speed = motion(m_axis).speed;
    const double flipDistance = pageSize / m_flipDistanceRatio;
    if (speed >= m_flipSpeed || pulled > flipDistance)
        return m_targetValue < windowStart ? -1 : 0;
    if (speed <= -m_flipSpeed || -pulled > flipDistance)
        return m_targetValue + objectLength(m_axis) > windowStart + pageSize ? 1 : 0;
    return 0;
}

} // namespace quarn
