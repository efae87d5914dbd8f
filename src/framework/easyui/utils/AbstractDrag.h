#pragma once

#include "framework/easyui/event/DragEvent.h"
#include "framework/easyui/utils/Axis.h"
#include "framework/utils/Subscriptions.h"

namespace quarn {

class Viewport;

/// What the two kinds of drag share: following a press on an object, the gain from finger to object, the frame steps
/// after the release, and the `DragEvent`s. Speeds are in pixels a step; a step is a pointer move or a frame.
class AbstractDrag : public EventDispatcher {
public:
    /// How far the pointer must go along the axis before a press becomes a drag.
    static constexpr double THRESHOLD = 50;

    struct Tuning {
        /// The share of its speed that a coasting object keeps each frame.
        double friction;
        /// The share of the speed that is left while the finger pulls the object away from where it may rest.
        double reaction;
        /// The share of the way back there that it covers each frame.
        double traction;
        /// The gain at the start of a drag and after each reversal, and the factor by which it falls toward 1.
        double offset;
        double offsetFriction;
    };

    /// Null detaches all input.
    virtual void setMoveObject(DisplayObject* object);
    DisplayObject* getMoveObject() const { return m_moveObj; }
    void setMoveObjectSize(int width, int height);
    /// The window, in the coordinates of the object's parent.
    void setMoveRect(int x, int y, int width, int height);
    const Rect& getMoveRect() const { return m_moveRect; }
    /// Takes both the window and the size from a viewport.
    void fitTo(const Viewport& viewport);

    void setFriction(double friction) { m_tuning.friction = friction; }
    double getFriction() const { return m_tuning.friction; }
    void setReaction(double reaction) { m_tuning.reaction = reaction; }
    double getReaction() const { return m_tuning.reaction; }
    void setTraction(double traction) { m_tuning.traction = traction; }
    double getTraction() const { return m_tuning.traction; }
    void setOffset(double offset) { m_tuning.offset = offset; }
    double getOffset() const { return m_tuning.offset; }
    void setOffsetFriction(double offsetFriction) { m_tuning.offsetFriction = offsetFriction; }
    double getOffsetFriction() const { return m_tuning.offsetFriction; }

    /// A drag keeps nothing from one gesture that the next must forget.
    void reset() {}
    /// Ends the press or the animation where it is, without an event.
    void cancel();
    bool isPressed() const { return m_pressed; }
    /// The animation after a release is running.
    bool isTweening() const { return m_tweening; }

protected:
    struct Motion {
        double speed = 0;
        double gain = 0;
    };

    explicit AbstractDrag(const Tuning& tuning)
        : m_tuning(tuning)
    {}

    /// Returns false to ignore the press.
    virtual bool pressed() { return true; }
    /// Whether the pointer's way since the press makes a drag.
    virtual bool passesThreshold(Point travel) const = 0;
    virtual bool movesAlong(Axis axis) const = 0;
    /// The speed of the next step along a moving axis.
    virtual double nextSpeed(Axis axis, double speed) const = 0;
    /// Returns whether an animation must follow.
    virtual bool released() { return true; }
    virtual void cameToRest() {}

    Motion& motion(Axis axis) { return axis.vertical ? m_vertical : m_horizontal; }
    double objectLength(Axis axis) const { return axis.of(m_moveObjSize); }
    void send(std::string_view type, int horizontalDirection = 0, int verticalDirection = 0);

private:
    void setTweening(bool tweening);
    void step();
    void _onDragBegin();
    void _onMove();
    void _onDragEnd();
    void _onEnterFrame();

    Ref<DisplayObject> m_moveObj;
    Point m_moveObjSize;
    Rect m_moveRect;
    Tuning m_tuning;
    Motion m_horizontal;
    Motion m_vertical;
    /// The last pointer position that counted.
    Point m_start;
    bool m_pressed = false;
    bool m_firstDrag = true;
    bool m_tweening = false;
    Subscriptions m_press;
    Subscriptions m_gesture;
};

} // namespace quarn
