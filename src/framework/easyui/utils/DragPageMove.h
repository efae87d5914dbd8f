#pragma once

#include "framework/easyui/utils/AbstractDrag.h"

namespace quarn {

/// Drags an object along one axis and settles it on a whole page: the same, the previous or the next one.
/// A page is as long as the window. Presses are ignored while it settles.
class DragPageMove : public AbstractDrag {
public:
    /// The tuning of new instances.
    static inline double FORCE_FRICTION = 0.7;
    static inline double FORCE_REACTION = 0.6;
    static inline double FORCE_TRACTION = 0.7;
    static inline double OFFSET = 2.4;
    static inline double OFFSET_FRICTION = 0.94;
    static inline double FLIP_SPEED = 15;
    static inline double FLIP_DISTANCE_RATIO = 2;

    explicit DragPageMove(DisplayObject* moveObj = nullptr);

    void setVertical(bool vertical) { m_axis = {vertical}; }
    bool isVertical() const { return m_axis.vertical; }
    /// A release at this speed or more turns the page.
    void setFlipSpeed(double speed) { m_flipSpeed = speed; }
    double getFlipSpeed() const { return m_flipSpeed; }
    /// So does a drag longer than the page divided by this.
    void setFlipDistanceRatio(double ratio) { m_flipDistanceRatio = ratio; }
    double getFlipDistanceRatio() const { return m_flipDistanceRatio; }

protected:
    bool pressed() override;
    bool passesThreshold(Point travel) const override;
    bool movesAlong(Axis axis) const override { return axis.vertical == m_axis.vertical; }
    double nextSpeed(Axis axis, double speed) const override;
    bool released() override;
    void cameToRest() override { m_axis.setStart(getMoveObject(), m_targetValue); }

private:
    int pagesToTurn();

    Axis m_axis;
    double m_flipSpeed = FLIP_SPEED;
    double m_flipDistanceRatio = FLIP_DISTANCE_RATIO;
    /// Where the object stands when it rests on the current page.
    double m_targetValue = 0;
};

} // namespace quarn
