/*
 * Runs a drag from the press through the moves to the animation after the release. A press
 * subscribes to moves and releases on the stage; a counted move sets the speeds and takes a step,
 * and after the release each frame takes one until both speeds have died down. Subclasses decide
 * when a drag starts, which axes move, how speeds change and what a release leads to. Listeners
 * may cancel during an event, so the state is tested again after sending.
 */
#include "framework/easyui/utils/AbstractDrag.h"

#include "framework/easyui/UIManager.h"
#include "framework/easyui/Viewport.h"
#include "runtime/display/Input.h"
#include "runtime/time/Loop.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

constexpr Axis Axes[] = {{false}, {true}};

int direction(double speed)
{
    return speed >= 0 ? 1 : -1;
}

} // namespace

void AbstractDrag::setMoveObject(DisplayObject* object)
{
    if (object == m_moveObj)
        return;
    // Must come before the object changes: `step` uses `m_moveObj` without a null test, so no move
    // or frame listener may survive a switch to null.
    cancel();
    m_press.clear();
    m_moveObj = object;
    if (object)
        m_press.add(object, PointerEvent::types().press, {this, &AbstractDrag::_onDragBegin});
}

void AbstractDrag::setMoveObjectSize(int width, int height)
{
    m_moveObjSize = {static_cast<double>(width), static_cast<double>(height)};
}

void AbstractDrag::setMoveRect(int x, int y, int width, int height)
{
    m_moveRect = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                  static_cast<double>(height)};
}

void AbstractDrag::fitTo(const Viewport& viewport)
{
    m_moveRect = viewport.getViewportRect();
    m_moveObjSize = {viewport.getContentRect().width, viewport.getContentRect().height};
}

void AbstractDrag::cancel()
{
    // The speeds stay as they are, because `_onDragEnd` calls this before the release logic and
    // the coasting read them.
    m_pressed = false;
    m_gesture.clear();
    setTweening(false);
}

void AbstractDrag::send(std::string_view type, int horizontalDirection, int verticalDirection)
{
    if (hasEventListener(type))
        dispatchEvent(DragEvent(type, horizontalDirection, verticalDirection));
}

void AbstractDrag::setTweening(bool tweening)
{
    m_tweening = tweening;
    if (tweening)
        Loop::addFrameListener({this, &AbstractDrag::_onEnterFrame});
    else
        Loop::removeFrameListener({this, &AbstractDrag::_onEnterFrame});
}

void AbstractDrag::step()
{
    for (const Axis axis : Axes) {
        double& speed = motion(axis).speed;
        // The result is stored, so damping builds up: with a friction of 0.7, a speed of 10
        // becomes 7, then 4.9.
        speed = movesAlong(axis) ? nextSpeed(axis, speed) : 0;
        axis.setStart(m_moveObj, axis.start(m_moveObj) + speed);
    }
    send(DragEvent::MOVED, direction(m_horizontal.speed), direction(m_vertical.speed));
}

void AbstractDrag::_onDragBegin()
{
    if (!m_moveObj || !pressed())
        return;
    cancel();
    m_pressed = m_firstDrag = true;
    m_start = Input::pointer();
    m_horizontal.gain = m_vertical.gain = m_tuning.offset;
    m_gesture.add(UIManager::getStage(), PointerEvent::types().move, {this, &AbstractDrag::_onMove});
    m_gesture.add(UIManager::getStage(), PointerEvent::types().release, {this, &AbstractDrag::_onDragEnd});
    send(DragEvent::DRAG_READY);
}

void AbstractDrag::_onMove()
{
    const Point travel{Input::pointer().x - m_start.x, Input::pointer().y - m_start.y};
    if (m_pressed && m_firstDrag && passesThreshold(travel)) {
        m_firstDrag = false;
        send(DragEvent::DRAG_START);
    }
    // Until the drag starts, `m_start` stays at the press, so travel adds up: two moves of 30
    // pixels give 30, then 60, which passes a threshold of 50.
    if (!m_pressed || m_firstDrag)
        return;
    m_start = Input::pointer();
    for (const Axis axis : Axes) {
        auto& [speed, gain] = motion(axis);
        if (speed * axis.of(travel) < 0)
            gain = m_tuning.offset;
        speed = axis.of(travel) * gain;
        // With an offset of 2.4 and a factor of 0.94, two moves of 10 pixels give speeds of 24 and
        // 22.56. The gain stops falling at 1, where the object follows the finger exactly.
        gain = std::max(gain * m_tuning.offsetFriction, 1.0);
    }
    step();
}

void AbstractDrag::_onDragEnd()
{
    if (!m_pressed)
        return; // cancelled by an earlier listener of this release
    cancel();
    setTweening(true); // first, so that whoever hears of a page turn can still cancel it
    if (!released())
        setTweening(false);
    send(DragEvent::DRAG_END);
    if (m_tweening)
        send(DragEvent::TWEEN_START);
}

void AbstractDrag::_onEnterFrame()
{
    if (m_tweening)
        step();
    // Both axes must have slowed to 1 or less, so one that still moves keeps the animation
    // running.
    if (!m_tweening || std::abs(m_horizontal.speed) > 1 || std::abs(m_vertical.speed) > 1)
        return;
    setTweening(false);
    // Runs before the event, so listeners find the object in its final place.
    cameToRest();
    send(DragEvent::TWEEN_END);
}

} // namespace quarn
