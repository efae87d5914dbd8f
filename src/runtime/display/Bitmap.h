#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace quarn {

/// Shows a `BitmapData`. It takes no input itself: a hit goes to its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapData* data = nullptr);

    BitmapData* bitmapData() const { return m_data; }
    void setBitmapData(BitmapData* data);

    /// On by default; off, a scaled picture shows its pixels as blocks.
    bool isSmoothing() const { return m_smoothing; }
    void setSmoothing(bool smoothing);
    /// Lets the pointer through the picture's transparent pixels.
    void setHitByShape(bool byShape) { m_hitByShape = byShape; }

    /// What drawing it in this state would have to decode first.
    std::optional<BitmapData::Decoding> decodingFor(const DrawState& state) const;

protected:
    Rect contentBounds() const override;
    Pick pickContent(Point local) override;
    void collect(DisplayList& list, const DrawState& state) override;
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isOpaque() const override;

private:
    /// The picture as drawn at the size of these pixels, if the raster cache has it.
    Surface boxRaster(const Rect& pixels) const;

    Ref<BitmapData> m_data;
    std::uint64_t m_shownVersion = 0;
    bool m_smoothing = true;
    bool m_hitByShape = false;
};

} // namespace quarn
