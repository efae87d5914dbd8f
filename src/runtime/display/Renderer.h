#pragma once

#include "runtime/display/DisplayList.h"

namespace quarn {

/// Keeps one surface up to date with the stage by drawing only what has changed. There is one at a time.
class Renderer {
public:
    /// Draws into `target`, which has the stage's screen size, and returns the rectangles that it drew.
    std::vector<Rect> render(const Surface& target);
    /// Makes the next `render` draw everything.
    void invalidate() { m_drawAll = true; }

private:
    DisplayList m_shown;
    DisplayList m_next;
    bool m_drawAll = true;
};

} // namespace quarn
