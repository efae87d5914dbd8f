#pragma once

#include "runtime/events/Event.h"
#include "runtime/events/Modifiers.h"

namespace quarn {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

/// A key went down. It bubbles from the focused field to the stage, and can be cancelled.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyboardEvent(Key key)
        : Event(KEY_DOWN, true, true)
        , m_key(key)
    {}

    Key key() const { return m_key; }

private:
    Key m_key;
};

} // namespace quarn
