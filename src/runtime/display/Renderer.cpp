/*
 * Draws a frame by building a fresh display list, comparing it with the one last drawn and
 * painting only the rectangles that differ.
 */
#include "runtime/display/Renderer.h"

#include "runtime/display/Stage.h"

namespace quarn {

std::vector<Rect> Renderer::render(const Surface& target)
{
    Stage& stage = Stage::instance();
    if (!stage.takeChanged() && !m_drawAll)
        return {};

    const Point scale = stage.screenScale();
    const Rect screen{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
    m_next.build(stage, {.matrix = Matrix::scaling(scale.x, scale.y), .clip = screen});
    std::vector<Rect> damage = m_next.differenceFrom(m_shown);
    if (std::exchange(m_drawAll, false))
        damage = {screen};
    // From here the new list is both what gets painted and what the next call compares against;
    // the older one is the next to be rebuilt.
    std::swap(m_shown, m_next);

    if (!damage.empty()) {
        m_shown.decodeAhead(damage);
        Canvas canvas(target, scale, Canvas::Use::Screen);
        for (const Rect& area : damage)
            m_shown.paint(canvas, area, Color{0x000000});
    }
    return damage;
}

} // namespace quarn
