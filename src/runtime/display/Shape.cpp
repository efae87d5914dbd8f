/*
 * Shows a figure by passing measuring, painting and the opacity question on to it; the figure is
 * held by reference, so several shapes can share one.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Figure.h"

namespace quarn {

Shape::Shape(const Figure* figure)
    : m_figure(figure)
{}

Shape::Shape(double width, double height, Color fill)
    : Shape(make<Figure>(Figure::Look{.bounds = {0, 0, width, height}, .fill = {{fill}}}))
{}

Shape::~Shape() = default;

Rect Shape::contentBounds() const
{
    return m_figure->bounds();
}

void Shape::paint(Canvas& canvas, const DrawState& state) const
{
    m_figure->paint(canvas, state);
}

bool Shape::isOpaque() const
{
    return m_figure->isOpaque();
}

} // namespace quarn
