#pragma once

#include "runtime/display/Renderer.h"
#include "runtime/time/Loop.h"

namespace quarn {

/// A host without a window or sound, whose clock is turned by hand.
class Headless {
public:
    Headless(int screenWidth, int screenHeight);

    /// Turns the clock. A transfer that begins meanwhile ends before the clock moves on, unless it stays silent for
    /// ten real seconds: a busy machine can take some seconds to write the sandbox's world.
    void wait(Millis duration);

    /// Brings the frame up to date and returns the rectangles that were drawn.
    std::vector<Rect> render();
    void invalidate() { m_renderer.invalidate(); }
    const Surface& frame() const { return m_frame; }
    bool savePng(const std::string& path);

private:
    void finishTransfers();

    Surface m_frame;
    Renderer m_renderer;
    std::uint64_t m_jobsGivenUpOn = 0;
};

} // namespace quarn
