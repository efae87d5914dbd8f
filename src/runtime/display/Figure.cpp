/*
 * Draws a vector look with Cairo, by the cheapest way that gives the right pixels. `paint` skips
 * what is wholly transparent, fills a plain one-colour rectangle straight on the canvas, and hands
 * the rest to the canvas's cache with `draw` as the renderer. `draw` fits the look to a pixel
 * size, traces one outline, then fills and strokes it. The cache entries go by the content id
 * taken in the constructor, which the destructor gives up.
 */
#include "runtime/display/Figure.h"

#include "runtime/display/Canvas.h"
#include "runtime/display/RasterCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarn {

namespace {

using std::numbers::pi;

// Needs at least one colour, which `draw` checks first. A single colour must leave early, since
// the stops below divide by the number of colours less one.
void setSource(cairo_t* cairo, const Paint& paint, const Rect& box)
{
    if (paint.colors.size() == 1)
        return setSourceColor(cairo, paint.colors.front());

    // The gradient is laid out over the unit square, which is then fitted to the box.
    const bool across = paint.direction == Paint::Direction::Across;
    cairo_pattern_t* gradient = paint.direction == Paint::Direction::Radial
                                    ? cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5)
                                    : cairo_pattern_create_linear(0, 0, across ? 1 : 0, across ? 0 : 1);
    // A pattern matrix leads from drawing coordinates to the gradient's, hence the inverse of the
    // box. With x 10 and width 40, a point at 30 lands at 30/40 - 10/40 = 0.5.
    const cairo_matrix_t fit{1 / box.width, 0, 0, 1 / box.height, -box.x / box.width, -box.y / box.height};
    cairo_pattern_set_matrix(gradient, &fit);
    // Three colours give two steps, so stops at 0, 0.5 and 1.
    const auto steps = static_cast<double>(paint.colors.size() - 1);
    for (double step = 0; const Color& color : paint.colors)
        cairo_pattern_add_color_stop_rgba(gradient, step++ / steps, color.red(), color.green(), color.blue(),
                                          color.alpha);
    cairo_set_source(cairo, gradient);
    // The context holds its own reference by now.
    cairo_pattern_destroy(gradient);
}

void traceBox(cairo_t* cairo, const Figure::Look& look, const Rect& box)
{
    // Limits the corners to half the shorter side: a radius of 30 in a 100 by 20 box becomes 10.
    const double most = std::min(box.width, box.height) / 2;
    if (look.radius > 0) {
        const double radius = std::min(look.radius, most);
        const Rect centers = box.inflated(-radius);
        // Cairo joins each arc to the end of the one before with a straight line, which makes the
        // sides.
        cairo_arc(cairo, centers.x, centers.y, radius, pi, 1.5 * pi);
        cairo_arc(cairo, centers.right(), centers.y, radius, -0.5 * pi, 0);
        cairo_arc(cairo, centers.right(), centers.bottom(), radius, 0, 0.5 * pi);
        cairo_arc(cairo, centers.x, centers.bottom(), radius, 0.5 * pi, pi);
    } else {
        const double cut = std::min(look.cut, most);
        // A box of 100 by 40 at the origin with a cut of 10 starts at (10, 0) and ends at (0, 10).
        // With no cut, the paired points coincide and a rectangle remains.
        for (const Point corner : {Point{box.x + cut, box.y},
                                   {box.right(), box.y},
                                   {box.right(), box.bottom() - cut},
                                   {box.right() - cut, box.bottom()},
                                   {box.x, box.bottom()},
                                   {box.x, box.y + cut}})
            cairo_line_to(cairo, corner.x, corner.y);
    }
    cairo_close_path(cairo);
}

void traceEllipse(cairo_t* cairo, const Rect& box)
{
    // The scale is undone before anything is stroked, so that the pen keeps an even width round a
    // flat ellipse.
    cairo_save(cairo);
    cairo_translate(cairo, box.center().x, box.center().y);
    cairo_scale(cairo, box.width / 2, box.height / 2);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cairo);
}

// Move and Line read one point, Curve three and Close none; the steps must hold that many.
void tracePath(cairo_t* cairo, const std::vector<Figure::PathStep>& path)
{
    using enum Figure::PathStep::Verb;
    for (const auto& [verb, p] : path) {
        if (verb == Move)
            cairo_move_to(cairo, p[0].x, p[0].y);
        else if (verb == Line)
            cairo_line_to(cairo, p[0].x, p[0].y);
        else if (verb == Curve)
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
        else
            cairo_close_path(cairo);
    }
}

void draw(cairo_t* cairo, const Figure::Look& look, Point size, Point baseScale)
{
    Rect box = look.bounds;
    // Only the base scale applies to a box: 200 pixels at a base scale of 2 make it 100 units
    // wide, however it was stretched. Other kinds keep their bounds and stretch whole, edge
    // included.
    if (look.kind == Figure::Kind::Box)
        box = {0, 0, size.x / baseScale.x, size.y / baseScale.y};
    cairo_scale(cairo, size.x / box.width, size.y / box.height);
    cairo_translate(cairo, -box.x, -box.y);

    // A stroke is centred on its path, so half its width is taken off each side to keep it within
    // the box.
    const Rect outline = box.inflated(look.edge.colors.empty() ? 0 : -look.edgeWidth / 2);
    if (look.kind == Figure::Kind::Path)
        tracePath(cairo, look.path);
    else if (outline.isEmpty())
        return;
    else if (look.kind == Figure::Kind::Ellipse)
        traceEllipse(cairo, outline);
    else
        traceBox(cairo, look, outline);

    if (!look.fill.colors.empty()) {
        setSource(cairo, look.fill, box);
        cairo_fill_preserve(cairo);
    }
    if (!look.edge.colors.empty()) {
        setSource(cairo, look.edge, box);
        cairo_set_line_width(cairo, look.edgeWidth);
        cairo_set_line_join(cairo, look.kind == Figure::Kind::Path ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        // A count of zero turns dashing off; a single length serves for both dash and gap.
        cairo_set_dash(cairo, &look.dash, look.dash > 0 ? 1 : 0, 0);
        cairo_stroke_preserve(cairo);
    }
    cairo_new_path(cairo);
}

bool isPlainRectangle(const Figure::Look& look)
{
    return look.kind == Figure::Kind::Box && !look.fill.colors.empty() && look.edge.colors.empty() && look.cut == 0
           && look.radius == 0;
}

} // namespace

Figure::Figure(Look look)
    : m_look(std::move(look))
    , m_content(newContentId())
{}

Figure::~Figure()
{
    RasterCache::forget(m_content);
}

bool Figure::isOpaque() const
{
    // Between opaque stops a gradient is opaque too. An empty fill has already failed the first
    // test.
    return isPlainRectangle(m_look) && std::ranges::all_of(m_look.fill.colors, [](Color c) { return c.alpha >= 1; });
}

void Figure::paint(Canvas& canvas, const DrawState& state) const
{
    const Look& look = m_look;
    // True of an empty fill as well, so a look with neither fill nor edge ends here.
    if (look.edge.colors.empty() && std::ranges::all_of(look.fill.colors, [](Color c) { return c.alpha == 0; }))
        return;
    // Gradients, tints and turned objects need the cached drawing; a direct fill can only multiply
    // the alpha, as 0.5 by 0.5 to 0.25.
    if (isPlainRectangle(look) && look.fill.colors.size() == 1 && state.isUpright() && state.tint.alpha == 0) {
        const Color color = look.fill.colors.front();
        canvas.fill(state.pixelBox(look.bounds), {color.rgb, color.alpha * state.alpha});
        return;
    }
    canvas.drawCached(m_content, look.bounds, state,
                      [&](cairo_t* cairo, Point size) { draw(cairo, look, size, canvas.baseScale()); });
}

} // namespace quarn
