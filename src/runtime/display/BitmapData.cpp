/*
 * Holds a picture in one of two states. While `m_encodedSize` is above 0 it has encoded bytes or a
 * path, and its pixels are decoded on demand into `RasterCache`; otherwise they live in
 * `m_surface`. The first edit moves it to the second state for good, by way of `editableSurface`.
 * Sizes and areas are in design pixels, each a block of `m_density` by `m_density` real ones.
 * `m_version` names the current content, and keys its cached rasters. `decodeTogether` fills the
 * cache for several pictures at once, so that drawing finds them ready.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/core/Files.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayList.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/RasterCache.h"
#include "runtime/display/Stage.h"

#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <system_error>
#include <thread>

namespace quarn {

namespace {

/// Whole, so that design pixels are whole blocks of real ones.
int screenDensity()
{
    const Point scale = Stage::instance().screenScale();
    // The 0.1 forgives a scale slightly above a whole number: 1.05 gives 1, 1.25 gives 2, and 4 is
    // held to 3.
    return std::clamp(toInt(std::ceil(std::max(scale.x, scale.y) - 0.1)), 1, 3);
}

/// Replaces an area, given in design pixels, with whatever source `choose` sets.
template<class F>
void replace(const Surface& surface, int density, const Rect& area, F choose)
{
    if (!surface || area.isEmpty())
        return;
    cairo_t* cairo = cairo_create(surface.get());
    cairo_scale(cairo, density, density);
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
    // SOURCE overwrites colour and alpha instead of blending, so a transparent fill erases.
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    // cairo has already fixed the rectangle in device space, so a transform made by `choose` moves
    // the source and not the area.
    choose(cairo);
    cairo_fill(cairo);
    cairo_destroy(cairo);
}

std::uint32_t unpremultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t result = alpha << 24;
    // Undoes the multiplication by alpha, rounded to nearest: a channel of 64 under alpha 128
    // becomes (64 * 255 + 64) / 128 = 128. Alpha 0 skips the loop, which avoids dividing by zero.
    for (int shift = 0; alpha > 0 && shift < 24; shift += 8)
        result |= std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    return result;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : m_width(std::clamp(width, 0, 8192))
    , m_height(std::clamp(height, 0, 8192))
    , m_density(screenDensity())
    , m_transparent(transparent)
    , m_version(newContentId())
    , m_surface(m_width * m_density, m_height * m_density, !transparent)
{
    // A transparent picture with a fully transparent fill needs no painting; an opaque one is
    // painted whatever the alpha of its fill.
    if (!transparent || fill >> 24 != 0)
        fillRect(rect(), fill);
}

BitmapData::~BitmapData()
{
    RasterCache::forget(m_version);
}

Ref<BitmapData> BitmapData::fromEncoded(std::string bytes, int density)
{
    const auto header = readImageHeader(bytes);
    if (!header)
        return nullptr;
    // Made with size 0 so that no pixels are allocated; the real size comes from the header.
    // `density` must be at least 1.
    auto picture = make<BitmapData>(0, 0, !header->isJpeg);
    // Rounded up so that a partial block still counts: 101 pixels at density 2 make 51 design
    // pixels.
    picture->m_width = (header->width + density - 1) / density;
    picture->m_height = (header->height + density - 1) / density;
    picture->m_density = density;
    picture->m_encodedSize = bytes.size();
    picture->m_encoded = std::move(bytes);
    return picture;
}

Ref<BitmapData> BitmapData::fromFile(std::string path, int density)
{
    const Ref<BitmapData> picture = fromEncoded(files::read(path).value_or(""), density);
    if (picture) {
        // The swap gives the memory back, which clearing the string need not do. `m_encodedSize`
        // stays set and still marks the picture as encoded; `decode` reads the file again.
        std::string().swap(picture->m_encoded);
        picture->m_path = std::move(path);
    }
    return picture;
}

void BitmapData::fillRect(const Rect& area, std::uint32_t argb)
{
    const Color color{argb & 0xFFFFFF, m_transparent ? (argb >> 24) / 255.0 : 1};
    replace(editableSurface(), m_density, area.intersected(rect()),
            [&](cairo_t* cairo) { setSourceColor(cairo, color); });
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix)
{
    const Surface& target = editableSurface();
    if (!target)
        return;
    const double density = m_density;
    const Matrix toPixels = Matrix::scaling(density, density);
    const Rect all = toPixels.map(rect());
    DisplayList list;
    // `matrix` applies first and the density after it: at density 2 a shift of 10 design pixels
    // lands 20 real pixels away.
    list.build(source, {.matrix = matrix.then(toPixels), .clip = all});
    // Capture makes `Bitmap::paint` stretch its picture, so one-off sizes do not fill the raster
    // cache.
    Canvas canvas(target, {density, density}, Canvas::Use::Capture);
    list.paint(canvas, all, Color::transparent());
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point destination)
{
    Surface pixels = source.surface(m_density);
    // Within one picture the source must be a separate surface, since the copy would otherwise
    // read pixels that it is overwriting.
    if (&source == this)
        pixels = Canvas::resized(pixels, pixels.width(), pixels.height());
    if (!pixels)
        return;
    const Point shift{destination.x - area.x, destination.y - area.y};
    // Clipped to the source, moved, then clipped to this picture. An area of 50 by 50 at the
    // origin of a 40 by 40 source, sent to x 70 in a 100 by 100 picture, ends as 30 by 40.
    const Rect target = area.intersected(source.rect()).translated(shift.x, shift.y).intersected(rect());
    // Design pixels per source pixel, taken from the real width because the surface may have been
    // decoded smaller: 100 over 200 gives 0.5.
    const double zoom = static_cast<double>(source.m_width) / pixels.width();
    replace(editableSurface(), m_density, target, [&](cairo_t* cairo) {
        cairo_translate(cairo, shift.x, shift.y);
        cairo_scale(cairo, zoom, zoom);
        cairo_set_source_surface(cairo, pixels.get(), 0, 0);
    });
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const Surface pixels = surface(m_density);
    std::uint32_t strongest = 0;
    // Reads the whole block: at density 2 the point (3, 1) covers columns 6 and 7 of rows 2 and 3.
    // The limits matter where the size was rounded up and the last block is incomplete.
    for (int row = y * m_density; row < std::min((y + 1) * m_density, pixels.height()); ++row) {
        for (int column = x * m_density; column < std::min((x + 1) * m_density, pixels.width()); ++column)
            strongest = std::max(strongest, pixels.row(row)[column] | (pixels.isOpaque() ? 0xFF000000 : 0));
    }
    return unpremultiplied(strongest);
}

Rect BitmapData::alphaBounds() const
{
    const Surface pixels = surface(m_density);
    if (pixels.isOpaque())
        return rect();
    const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    Rect bounds;
    for (int y = 0; y < pixels.height(); ++y) {
        const std::span row(pixels.row(y), pixels.width());
        const auto first = std::ranges::find_if(row, shows);
        if (first == row.end())
            continue;
        // Searching backward, `base()` gives the place just past the last visible pixel.
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        bounds = bounds.united(
            {static_cast<double>(first - row.begin()), static_cast<double>(y), static_cast<double>(end - first), 1});
    }
    // Back to design pixels, outward: at density 2 the columns 3 to 6 span 1.5 to 3.5, which
    // becomes 1 to 4.
    return Rect{bounds.x / m_density, bounds.y / m_density, bounds.width / m_density, bounds.height / m_density}
        .roundedOut();
}

bool BitmapData::equals(const BitmapData& other) const
{
    const Surface mine = surface(m_density);
    const Surface theirs = other.surface(other.m_density);
    // Sizes come first, because the loop reads `mine.width()` pixels from both rows.
    if (rect() != other.rect() || mine.width() != theirs.width() || mine.height() != theirs.height())
        return false;
    for (int y = 0; y < mine.height(); ++y) {
        if (!std::equal(mine.row(y), mine.row(y) + mine.width(), theirs.row(y)))
            return false;
    }
    return true;
}

void BitmapData::dispose()
{
    // An encoded picture keeps no surface of its own, so it stays usable with its size unchanged.
    if (m_encodedSize > 0)
        return;
    editableSurface() = {};
    m_width = m_height = 0;
}

Surface BitmapData::surface(double scale) const
{
    if (m_encodedSize == 0)
        return m_surface;
    const bool halved = isHalvedAt(scale);
    Surface pixels = cached(halved);
    if (!pixels) {
        // Room is made before decoding, so that the old rasters and the new pixels need not be in
        // memory together.
        RasterCache::makeRoom(decodedBytes(halved));
        pixels = decode(halved);
        RasterCache::put(m_version, pixels);
    }
    return pixels;
}

std::optional<BitmapData::Decoding> BitmapData::decodingFor(double scale) const
{
    if (m_encodedSize == 0 || cached(isHalvedAt(scale)))
        return std::nullopt;
    return Decoding{this, isHalvedAt(scale)};
}

void BitmapData::decodeTogether(std::vector<Decoding> decodings)
{
    // Sorting brings equal requests together, as `unique` drops neighbours alone; two bitmaps may
    // show the same picture.
    std::ranges::sort(decodings, {},
                      [](const Decoding& decoding) { return std::pair(decoding.picture, decoding.halved); });
    const auto [end, last] = std::ranges::unique(decodings);
    decodings.erase(end, last);
    if (decodings.size() < 2)
        return; // nothing to gain: each is decoded as it is drawn

    std::size_t bytes = 0;
    for (const Decoding& decoding : decodings)
        bytes += decoding.picture->decodedBytes(decoding.halved);
    // What was dropped goes back first: pictures made side by side would not fit into the holes that it leaves.
    if (RasterCache::makeRoom(bytes) >= bytes / 2)
        malloc_trim(0);

    // Decoding reads only what the pictures were made with, and each thread writes only its own results.
    std::vector<Surface> decoded(decodings.size());
    // Each thread takes the next index from this counter, so no picture is decoded twice and a
    // slow one does not hold up the others.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < decodings.size(); index = next++) {
            try {
                // An exception that left a thread would end the program, so it stops here.
                decoded[index] = decodings[index].picture->decode(decodings[index].halved);
            } catch (...) {
                // left to be decoded again, and to fail where it is drawn
            }
        }
    };
    // The calling thread works too, hence the minus one: 10 pictures on 8 cores get 3 helpers. An
    // unknown core count is reported as 0 and raised to 1.
    const std::size_t helpers =
        std::min<std::size_t>({decodings.size(), std::max(1u, std::thread::hardware_concurrency()), 4}) - 1;
    std::vector<std::jthread> threads;
    try {
        for (std::size_t count = 0; count < helpers; ++count)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // fewer helpers, or none: the rest is done here
    }
    work();
    // Destroying the threads joins them, which must happen before `decoded` is read. Only the
    // calling thread touches the cache.
    threads.clear();

    for (std::size_t index = 0; index < decodings.size(); ++index)
        RasterCache::put(decodings[index].picture->m_version, decoded[index]);
}

Surface BitmapData::cached(bool halved) const
{
    const int density = densityFor(halved);
    // The same kind of key as in `Bitmap::boxRaster`, so a raster of this exact size serves both.
    return RasterCache::find(m_version, m_width * density, m_height * density);
}

std::size_t BitmapData::decodedBytes(bool halved) const
{
    const auto density = static_cast<std::size_t>(densityFor(halved));
    // Four bytes a pixel, multiplied as `size_t` because large pictures would overflow an int: 50
    // by 30 at density 2 takes 24000 bytes.
    return 4 * static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * density * density;
}

Surface BitmapData::decode(bool halved) const
{
    // Runs on several threads at once in `decodeTogether`, so it must change no member and leave
    // the cache alone.
    const Surface pixels = decodeImage(m_path.empty() ? m_encoded : files::read(m_path).value_or(""), halved);
    return halved && pixels.width() > m_width ? Canvas::resized(pixels, m_width, m_height) : pixels;
}

Surface& BitmapData::editableSurface()
{
    // Every method that changes pixels comes through here first. An encoded picture is decoded at
    // full size once, and from then on `m_surface` holds its content.
    if (std::exchange(m_encodedSize, 0) > 0)
        m_surface = decode(false);
    // Rasters of the old content go, and the new id is what `Bitmap::collect` notices.
    RasterCache::forget(std::exchange(m_version, newContentId()));
    Stage::instance().markChanged(); // a bitmap does not know who shows it
    return m_surface;
}

} // namespace quarn
