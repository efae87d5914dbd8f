#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/events/KeyboardEvent.h"

namespace quarn {

class Sprite;

/// Turns what the host, the driver or a test reports into events on the stage. Points are in stage coordinates.
/// The mouse is one finger. An exception that leaves a listener is reported as a fault and goes no further.
class Input {
public:
    /// No tap or click follows a press that travelled further than this.
    static constexpr double TapTravel = 50;

    static void pointerDown(Point point);
    static void pointerMove(Point point);
    /// The point may lie outside the stage; the press ends all the same.
    static void pointerUp(Point point);
    /// Positive is away from the player.
    static void wheel(int delta);
    /// The modifier keys that pointer events report from now on.
    static void setKeys(Modifiers keys);

    static Point pointer();
    static bool isPressed();
    static bool wantsHandCursor();

    /// Goes to the focused field, or to the stage, and bubbles. Unless a listener prevents it, the field then edits.
    static void keyDown(Key key, Modifiers modifiers = {});
    static void textInput(std::string_view text);
    /// What the input method is composing, with its caret in characters. An empty text ends the composition.
    static void composition(std::string_view text, int caret);

    /// Sends `Event::ACTIVATE` or `DEACTIVATE` from the stage when the state changes.
    static void setActive(bool active);

    /// The container that follows the pointer, or null.
    static Sprite* dragged();
    static void setDragged(Sprite* sprite);
};

} // namespace quarn
