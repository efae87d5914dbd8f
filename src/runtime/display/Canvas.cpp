/*
 * Draws rasters and painted shapes onto a surface within a rectangular clip. Painted content is
 * rendered once at its size in real pixels and cached, then copied one to one when upright or
 * stretched when turned or mirrored. Plain copies write into the target's memory through pixman,
 * the rest goes through a cairo context on the same pixels. Between calls that context stays in
 * plain pixel coordinates without a clip, so a change to either belongs between a save and a
 * restore.
 */
#include "runtime/display/Canvas.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/RasterCache.h"

#include <cairo.h>
#include <pixman.h>

#include <cmath>
#include <memory>

namespace quarn {

namespace {

/// Larger things, such as a long chat, are drawn afresh within the clip instead of being cached.
constexpr double MaxCachedDesignPixels = 640 * 1280;

// The tolerance keeps rounding errors from adding a pixel: 100.005 gives 100, while 100.02 gives
// 101.
double wholePixels(double length)
{
    return std::ceil(length - 0.01);
}

/// Paints the current source with the state's alpha and tint.
void composite(cairo_t* cairo, const DrawState& state)
{
    // With a tint of alpha 1 only the silhouette is painted, in the tint's colour. At 0.25 the
    // picture comes first, and the colour goes over it at a quarter of the strength.
    if (state.tint.alpha < 1)
        cairo_paint_with_alpha(cairo, state.alpha);
    if (state.tint.alpha > 0) {
        // Setting the colour replaces the context's source, which could free the pattern without
        // this reference.
        cairo_pattern_t* shape = cairo_pattern_reference(cairo_get_source(cairo));
        setSourceColor(cairo, {state.tint.rgb, state.tint.alpha * state.alpha});
        cairo_mask(cairo, shape);
        cairo_pattern_destroy(shape);
    }
}

/// Plain interpolation is many times faster, and as good until a picture shrinks to less than half.
cairo_filter_t filterFor(double zoom)
{
    return zoom < 0.49 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

using Pixels = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// Wraps the surface's memory without copying it, so the surface must outlive the result. The
// stride expects rows of four bytes a pixel with no padding.
Pixels pixelsOf(const Surface& surface)
{
    return {pixman_image_create_bits_no_clear(surface.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, surface.width(),
                                              surface.height(), surface.row(0), surface.width() * 4),
            pixman_image_unref};
}

/// Each pixel is the mean of four.
Surface halved(const Surface& source)
{
    Surface half(source.width() / 2, source.height() / 2, source.isOpaque());
    const int width = half.width();
    for (int y = 0; y < half.height(); ++y) {
        const std::uint32_t* upper = source.row(2 * y);
        const std::uint32_t* lower = source.row(2 * y + 1);
        std::uint32_t* result = half.row(y);
        for (int x = 0; x < width; ++x, upper += 2, lower += 2) {
            // Works on two channels at once, each with 8 empty bits above it for the sum, which is
            // at most 4 * 255 = 1020.
            const auto twoChannels = [&](int shift) {
                constexpr std::uint32_t Mask = 0x00FF00FF;
                const std::uint32_t sum = (upper[0] >> shift & Mask) + (upper[1] >> shift & Mask)
                                          + (lower[0] >> shift & Mask) + (lower[1] >> shift & Mask);
                // Adding 2 to each channel rounds to the nearest: 1, 2, 2 and 2 sum to 7, and 9 /
                // 4 gives 2. The mask removes the bits that the upper channel shifts down towards
                // the lower one.
                return ((sum + 0x00020002) >> 2 & Mask) << shift;
            };
            result[x] = twoChannels(0) | twoChannels(8);
        }
    }
    cairo_surface_mark_dirty(half.get());
    return half;
}

} // namespace

Point DrawState::scale() const
{
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

Rect DrawState::pixelBox(const Rect& bounds) const
{
    const Rect exact = matrix.map(bounds);
    if (!isUpright())
        return exact.roundedOut();
    // Position and size are rounded apart: a width of 10.4 takes 11 pixels whether x is 3.3 or
    // 3.7, where rounding outward would take 11 and then 12.
    return {roundHalfUp(exact.x), roundHalfUp(exact.y), wholePixels(exact.width), wholePixels(exact.height)};
}

Canvas::Canvas(const Surface& target, Point baseScale, Use use)
    : m_target(target)
    , m_cairo(cairo_create(target.get()))
    , m_baseScale(baseScale)
    , m_use(use)
    , m_clip{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())}
{}

Canvas::~Canvas()
{
    cairo_destroy(m_cairo);
}

void Canvas::fill(const Rect& pixels, Color color)
{
    const Rect area = pixels.intersected(m_clip);
    setSourceColor(m_cairo, color);
    cairo_rectangle(m_cairo, area.x, area.y, area.width, area.height);
    cairo_fill(m_cairo);
}

void Canvas::blit(const Surface& raster, const Rect& pixels, const DrawState& state)
{
    if (!raster)
        return;
    // Nearly everything on a screen comes this way, and cairo's own set-up would cost more than most of it.
    if (state.alpha >= 1 && state.tint.alpha == 0) {
        // A clip that cuts off the left or top moves the start within the raster: a box at x 10,
        // clipped at 14, is read from column 4.
        const Rect area = pixels.intersected(m_clip);
        pixman_image_composite32(PIXMAN_OP_OVER, pixelsOf(raster).get(), nullptr, pixelsOf(m_target).get(),
                                 toInt(area.x - pixels.x), toInt(area.y - pixels.y), 0, 0, toInt(area.x), toInt(area.y),
                                 toInt(area.width), toInt(area.height));
        cairo_surface_mark_dirty(m_target.get());
        return;
    }
    cairo_save(m_cairo);
    clipTo(pixels);
    cairo_set_source_surface(m_cairo, raster.get(), pixels.x, pixels.y);
    composite(m_cairo, state);
    cairo_restore(m_cairo);
}

void Canvas::stretch(const Surface& raster, const Rect& bounds, const DrawState& state, bool smooth)
{
    if (!raster)
        return;
    const Matrix place = Matrix::scaling(bounds.width / raster.width(), bounds.height / raster.height())
                             .then(Matrix::translation(bounds.x, bounds.y))
                             .then(state.matrix);
    const double zoom = std::hypot(place.a, place.b);
    // A matrix that cairo cannot invert would leave the context unusable.
    if (!place.inverted() || zoom < 0.001 || std::hypot(place.c, place.d) < 0.001)
        return;

    cairo_save(m_cairo);
    // The clip is in target pixels, so it has to be set before the matrix.
    clipTo(state.pixelBox(bounds));
    const cairo_matrix_t transform{place.a, place.b, place.c, place.d, place.tx, place.ty};
    cairo_set_matrix(m_cairo, &transform);
    cairo_set_source_surface(m_cairo, raster.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cairo), smooth ? filterFor(zoom) : CAIRO_FILTER_NEAREST);
    // Interpolation at the edge would otherwise mix in transparent pixels and let the background
    // through. A turned picture is not padded, as its repeated edge would fill the corners of the
    // clip box.
    if (raster.isOpaque() && state.matrix.isAxisAligned())
        cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
    composite(m_cairo, state);
    cairo_restore(m_cairo);
}

void Canvas::drawCached(std::uint64_t content, const Rect& bounds, const DrawState& state, const Painter& painter)
{
    const Point scale = state.scale();
    // Measured along the object's own axes, so an object that merely turns keeps its raster.
    const Point size{wholePixels(bounds.width * scale.x), wholePixels(bounds.height * scale.y)};
    const Rect pixels = state.pixelBox(bounds);

    if (size.x * size.y > MaxCachedDesignPixels * m_baseScale.x * m_baseScale.y && state.isUpright()) {
        cairo_save(m_cairo);
        clipTo(pixels);
        // The group gathers the painter's shapes first, so that alpha and tint apply to the
        // finished picture and overlapping shapes do not show through each other.
        cairo_push_group(m_cairo);
        cairo_translate(m_cairo, pixels.x, pixels.y);
        painter(m_cairo, size);
        cairo_pop_group_to_source(m_cairo);
        composite(m_cairo, state);
        cairo_restore(m_cairo);
        return;
    }

    Surface raster = RasterCache::find(content, toInt(size.x), toInt(size.y));
    if (!raster) {
        raster = Surface(toInt(size.x), toInt(size.y), false);
        if (!raster)
            return;
        cairo_t* cairo = cairo_create(raster.get());
        painter(cairo, size);
        cairo_destroy(cairo);
        RasterCache::put(content, raster);
    }
    if (state.isUpright())
        blit(raster, pixels, state);
    else
        stretch(raster, bounds, state);
}

Surface Canvas::resized(const Surface& source, int width, int height)
{
    if (!source || width <= 0 || height <= 0)
        return {};
    // Halving first keeps detail that interpolation would skip: 1000 by 800 to 300 by 240 goes
    // through 500 by 400 and is then scaled by 0.6. Both sides must shrink that much; otherwise
    // the filter does it all.
    if (source.width() >= 2 * width && source.height() >= 2 * height) {
        const Surface half = halved(source);
        return half.width() == width && half.height() == height ? half : resized(half, width, height);
    }

    Surface result(width, height, source.isOpaque());
    if (!result)
        return {};
    const double zoom = static_cast<double>(width) / source.width();
    cairo_t* cairo = cairo_create(result.get());
    cairo_scale(cairo, zoom, static_cast<double>(height) / source.height());
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), filterFor(zoom));
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return result;
}

// Expects the target's plain pixel coordinates. cairo_clip can only narrow the clip, so the caller
// saves before and restores after.
void Canvas::clipTo(const Rect& pixels)
{
    const Rect area = pixels.intersected(m_clip);
    cairo_rectangle(m_cairo, area.x, area.y, area.width, area.height);
    cairo_clip(m_cairo);
}

void setSourceColor(cairo_t* cairo, Color color)
{
    cairo_set_source_rgba(cairo, color.red(), color.green(), color.blue(), color.alpha);
}

} // namespace quarn
