#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/events/Event.h"
#include "runtime/events/Modifiers.h"

namespace quarn {

class DisplayObject;

enum class InputMode { Mouse, Touch };

/// The names of the pointer events in one input mode.
struct PointerTypes {
    std::string_view press;
    std::string_view move;
    std::string_view release;
    std::string_view tap;
    /// The pointer came onto the target or left it. These bubble.
    std::string_view over;
    std::string_view out;
    /// The pointer came onto an object, descendants included, or left it. These go to each such object and do not
    /// bubble.
    std::string_view rollOver;
    std::string_view rollOut;
};

/// A mouse or touch event. Only the family of the stage's input mode is sent; a finger is over nothing while it is up.
class PointerEvent : public Event {
public:
    static constexpr PointerTypes MOUSE{"mouseDown", "mouseMove", "mouseUp",  "click",
                                        "mouseOver", "mouseOut",  "rollOver", "rollOut"};
    static constexpr PointerTypes TOUCH{"touchBegin", "touchMove", "touchEnd",      "touchTap",
                                        "touchOver",  "touchOut",  "touchRollOver", "touchRollOut"};
    static constexpr std::string_view WHEEL = "mouseWheel";

    /// The names in the stage's present input mode: `addEventListener(PointerEvent::types().tap, ...)`.
    static const PointerTypes& types();

    explicit PointerEvent(std::string_view type, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {}

    Point stagePosition;
    /// In the target's coordinates.
    Point localPosition;
    /// For over and out: the object that the pointer left or went to, if any.
    WeakRef<DisplayObject> relatedObject;
    /// The keys held when the event happened.
    Modifiers keys;
    bool buttonDown = false;
    /// Wheel steps; positive is away from the player.
    int delta = 0;
};

} // namespace quarn
