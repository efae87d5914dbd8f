#pragma once

namespace quarn {

class DisplayObject;

/// Pointer events that the runtime lacks. Tracking keeps no object alive, so it need not be removed.
class ExtraMouseEvent {
public:
    ExtraMouseEvent() = delete;

    /// The object sends a `ReleaseEvent` when a press that began on it ends, wherever that is.
    static void addReleaseEvent(DisplayObject* object);
    static void removeReleaseEvent(DisplayObject* object);

    /// The object sends `ClickEvent`s that tell single from double clicks. Mouse mode only.
    static void addClickEvent(DisplayObject* object);
    static void removeClickEvent(DisplayObject* object);
};

} // namespace quarn
