#pragma once

#include "runtime/events/Event.h"

namespace quarn {

/// The progress of a `DragMove` or `DragPageMove`.
class DragEvent : public Event {
public:
    /// The pointer went down.
    static constexpr std::string_view DRAG_READY = "DragEvent.dragReady";
    /// It has moved far enough to count as a drag.
    static constexpr std::string_view DRAG_START = "DragEvent.dragStart";
    static constexpr std::string_view DRAG_END = "DragEvent.dragEnd";
    /// After every step. The directions are the signs of the speeds, 1 for none.
    static constexpr std::string_view MOVED = "DragEvent.moved";
    /// The release turns the page: the direction is -1 toward the previous page, 1 toward the next.
    static constexpr std::string_view MOVED_PAGE = "DragEvent.movedPage";
    static constexpr std::string_view TWEEN_START = "DragEvent.tweenStart";
    static constexpr std::string_view TWEEN_END = "DragEvent.tweenEnd";

    explicit DragEvent(std::string_view type, int horizontalDirection = 0, int verticalDirection = 0,
                       bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , m_horizontalDirection(horizontalDirection)
        , m_verticalDirection(verticalDirection)
    {}

    int getHorizontalDirection() const { return m_horizontalDirection; }
    int getVerticalDirection() const { return m_verticalDirection; }

private:
    int m_horizontalDirection;
    int m_verticalDirection;
};

} // namespace quarn
