#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/display/Surface.h"

#include <optional>
#include <string>
#include <vector>

namespace quarn {

class DisplayObject;

/// A picture. Its size and every coordinate are in design pixels; it stores as many real pixels as keep it sharp.
/// One made from a file stays encoded, and is decoded into the raster cache whenever it is needed.
class BitmapData : public Object {
public:
    /// `fill` is 0xAARRGGBB; an opaque bitmap ignores the alpha.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0);
    ~BitmapData() override;

    /// A PNG or JPEG with `density` real pixels to a design pixel. Null when it is neither, or unreasonably large.
    static Ref<BitmapData> fromEncoded(std::string bytes, int density);
    /// The same for a file, which is read again whenever its pixels have left the cache.
    static Ref<BitmapData> fromFile(std::string path, int density);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect rect() const { return {0, 0, static_cast<double>(m_width), static_cast<double>(m_height)}; }
    bool isTransparent() const { return m_transparent; }
    std::size_t encodedSize() const { return m_encodedSize; }

    void fillRect(const Rect& area, std::uint32_t argb);
    /// Draws an object, on the stage or not. Its own position, scale, rotation and alpha are replaced by `matrix`.
    void draw(DisplayObject& source, const Matrix& matrix = {});
    /// Replaces pixels by those of `source`, which may be this bitmap.
    void copyPixels(const BitmapData& source, const Rect& area, Point destination);

    /// The pixel as 0xAARRGGBB, with the highest alpha of the real pixels that it stands for; 0 outside.
    std::uint32_t getPixel32(int x, int y) const;
    /// The smallest rectangle of whole numbers around every pixel whose alpha is not 0.
    Rect alphaBounds() const;
    /// Same size and same pixels.
    bool equals(const BitmapData& other) const;

    /// Frees the pixels; the bitmap is 0 by 0 from then on. A file's picture is shared, and stays as it is.
    void dispose();

    /// Changes with the pixels, and is never the same for two bitmaps.
    std::uint64_t version() const { return m_version; }
    /// The real pixels. A file may be decoded at half its size when `scale` pixels to a design pixel are enough.
    Surface surface(double scale) const;

    /// What `surface(scale)` would have to decode first.
    struct Decoding {
        const BitmapData* picture;
        bool halved;
        bool operator==(const Decoding&) const = default;
    };
    std::optional<Decoding> decodingFor(double scale) const;
    /// Decodes pictures side by side into the raster cache, so that a screen full of new ones opens quickly.
    static void decodeTogether(std::vector<Decoding> decodings);

private:
    Surface decode(bool halved) const;
    bool isHalvedAt(double scale) const { return m_density == 2 && scale <= 1.001; }
    int densityFor(bool halved) const { return halved ? 1 : m_density; }
    /// The decoded pixels, if the raster cache still has them.
    Surface cached(bool halved) const;
    std::size_t decodedBytes(bool halved) const;
    Surface& editableSurface();

    int m_width;
    int m_height;
    int m_density;
    bool m_transparent;
    std::uint64_t m_version;
    Surface m_surface;
    std::size_t m_encodedSize = 0; // not 0 while the picture is in m_encoded or in the file at m_path
    std::string m_encoded;
    std::string m_path;
};

} // namespace quarn
