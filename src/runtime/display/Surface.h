#pragma once

#include <cstddef>
#include <cstdint>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace quarn {

/// A shared block of premultiplied ARGB pixels, or none.
class Surface {
public:
    Surface() = default;
    /// Cleared to transparent, or to black when opaque. A size that cannot be had gives none.
    Surface(int width, int height, bool opaque);
    /// Takes over one reference.
    explicit Surface(cairo_surface_t* surface);
    Surface(const Surface& other);
    Surface& operator=(Surface other) noexcept;
    ~Surface();

    explicit operator bool() const { return m_surface != nullptr; }
    cairo_surface_t* get() const { return m_surface; }

    int width() const;
    int height() const;
    bool isOpaque() const;
    std::size_t byteSize() const;
    std::uint32_t* row(int y) const;

private:
    cairo_surface_t* m_surface = nullptr;
};

} // namespace quarn
