#pragma once

namespace quarn {

/// The modifier keys held down during a key or pointer event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

} // namespace quarn
