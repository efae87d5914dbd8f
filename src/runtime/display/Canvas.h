#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/Color.h"
#include "runtime/display/Surface.h"

#include <functional>

namespace quarn {

/// How one object reaches the pixels, with all that its ancestors add.
struct DrawState {
    Matrix matrix;
    /// Whole pixels.
    Rect clip;
    double alpha = 1;
    Color tint = Color::transparent();

    /// Neither turned nor mirrored.
    bool isUpright() const { return matrix.isAxisAligned() && matrix.a > 0 && matrix.d > 0; }
    /// Pixels to a unit of the object, on its own axes.
    Point scale() const;
    /// The whole pixels that these bounds are drawn into. Upright, their number does not depend on the position, so
    /// that a moving object keeps its cached raster.
    Rect pixelBox(const Rect& bounds) const;

    bool operator==(const DrawState&) const = default;
};

/// Draws on a surface, within a clip.
class Canvas {
public:
    /// Draws into a box of `size` pixels at the origin.
    using Painter = std::function<void(cairo_t*, Point size)>;

    enum class Use { Screen, Capture };

    Canvas(const Surface& target, Point baseScale, Use use);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Pixels to a design pixel.
    Point baseScale() const { return m_baseScale; }
    /// A capture places pictures between pixels, for smooth motion; the screen snaps them, for speed and sharpness.
    Use use() const { return m_use; }
    void setClip(const Rect& pixels) { m_clip = pixels; }

    void fill(const Rect& pixels, Color color);
    /// Copies a raster to the pixel box, one to one.
    void blit(const Surface& raster, const Rect& pixels, const DrawState& state);
    /// Stretches a raster over `bounds` in the object's coordinates.
    void stretch(const Surface& raster, const Rect& bounds, const DrawState& state, bool smooth = true);
    /// Shows the cached raster of `content`, which `painter` makes when there is none of the right size.
    void drawCached(std::uint64_t content, const Rect& bounds, const DrawState& state, const Painter& painter);

    static Surface resized(const Surface& source, int width, int height);

private:
    void clipTo(const Rect& pixels);

    Surface m_target;
    cairo_t* m_cairo;
    Point m_baseScale;
    Use m_use;
    Rect m_clip;
};

void setSourceColor(cairo_t* cairo, Color color);

} // namespace quarn
