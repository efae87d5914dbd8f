#pragma once

#include "framework/easyui/utils/AbstractDrag.h"

namespace quarn {

/// Drags an object inside a window: it resists being pulled past the edges, coasts after the release and springs back.
class DragMove : public AbstractDrag {
public:
    /// The tuning of new instances.
    static inline double FORCE_FRICTION = 0.7;
    static inline double FORCE_REACTION = 0.1;
    static inline double FORCE_TRACTION = 0.3;
    static inline double OFFSET = 2.4;
    static inline double OFFSET_FRICTION = 0.94;

    explicit DragMove(DisplayObject* moveObj = nullptr);

    /// Also takes the object's present size.
    void setMoveObject(DisplayObject* object) final;

    /// A locked axis never moves. With neither locked, the first move starts the drag.
    void setLockHorizontal(bool lock) { m_lockHorizontal = lock; }
    bool isLockHorizontal() const { return m_lockHorizontal; }
    void setLockVertical(bool lock) { m_lockVertical = lock; }
    bool isLockVertical() const { return m_lockVertical; }

protected:
    bool passesThreshold(Point travel) const override;
    bool movesAlong(Axis axis) const override { return !(axis.vertical ? m_lockVertical : m_lockHorizontal); }
    double nextSpeed(Axis axis, double speed) const override;

private:
    bool m_lockHorizontal = false;
    bool m_lockVertical = false;
};

} // namespace quarn
