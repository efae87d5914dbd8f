/*
 * Draws a `BitmapData` and keeps track of its edits. `collect` compares the data's version with
 * the one last shown, and `paint` then either stretches the surface directly or blits a raster
 * already scaled to the exact pixel box. Those rasters lie in `RasterCache` under the data's
 * version, so an edit, which changes the version, retires them.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/Canvas.h"
#include "runtime/display/RasterCache.h"

namespace quarn {

namespace {

/// Shadows and glows are fainter than this, and are not part of a figure's shape.
constexpr std::uint32_t SolidAlpha = 0x30;

} // namespace

Bitmap::Bitmap(BitmapData* data)
    : m_data(data)
{}

void Bitmap::setBitmapData(BitmapData* data)
{
    if (m_data.get() == data)
        return;
    m_data = data;
    contentChanged();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (std::exchange(m_smoothing, smoothing) != smoothing)
        contentChanged();
}

Rect Bitmap::contentBounds() const
{
    return m_data ? m_data->rect() : Rect{};
}

DisplayObject::Pick Bitmap::pickContent(Point local)
{
    // The bounds are tested first, so a pixel is read just for points inside. With shape hits on,
    // an alpha of 47 lets the pointer through and 48 catches it.
    return {.covered = contentBounds().contains(local)
                       && (!m_hitByShape || m_data->getPixel32(toInt(local.x), toInt(local.y)) >> 24 >= SolidAlpha)};
}

void Bitmap::collect(DisplayList& list, const DrawState& state)
{
    if (!m_data)
        return;
    // The data does not know its bitmaps, so an edit is noticed here, before the base class
    // collects.
    if (std::exchange(m_shownVersion, m_data->version()) != m_data->version())
        contentChanged();
    DisplayObject::collect(list, state);
}

std::optional<BitmapData::Decoding> Bitmap::decodingFor(const DrawState& state) const
{
    if (!m_data)
        return std::nullopt;
    // `paint` would use this raster and never ask for the decoded picture.
    if (state.isUpright() && m_smoothing && boxRaster(state.pixelBox(m_data->rect())))
        return std::nullopt;
    return m_data->decodingFor(std::max(state.scale().x, state.scale().y));
}

void Bitmap::paint(Canvas& canvas, const DrawState& state) const
{
    const double scale = std::max(state.scale().x, state.scale().y);
    // The cache holds upright, smoothed rasters for the screen; a turned, blocky or captured
    // picture is stretched from the surface instead.
    if (!state.isUpright() || !m_smoothing || canvas.use() == Canvas::Use::Capture)
        return canvas.stretch(m_data->surface(scale), m_data->rect(), state, m_smoothing);

    const Rect pixels = state.pixelBox(m_data->rect());
    const int width = toInt(pixels.width);
    const int height = toInt(pixels.height);
    Surface raster = boxRaster(pixels);
    if (!raster)
        raster = m_data->surface(scale);
    // A 100 by 50 surface in a 150 by 75 box is resized once and stored; the next paint finds it
    // through `boxRaster`. A surface that already fits is blitted as it is.
    if (raster.width() != width || raster.height() != height) {
        raster = Canvas::resized(raster, width, height);
        RasterCache::put(m_data->version(), raster);
    }
    canvas.blit(raster, pixels, state);
}

Surface Bitmap::boxRaster(const Rect& pixels) const
{
    // The position is no part of the key, so a picture that moves without changing its pixel size
    // keeps its raster.
    return RasterCache::find(m_data->version(), toInt(pixels.width), toInt(pixels.height));
}

bool Bitmap::isOpaque() const
{
    return !m_data->isTransparent();
}

} // namespace quarn
