/*
 * Wraps a reference-counted cairo image surface, so a copy shares the pixels instead of
 * duplicating them. Without a surface, the sizes read as zero.
 */
#include "runtime/display/Surface.h"

#include <cairo.h>

#include <utility>

namespace quarn {

Surface::Surface(int width, int height, bool opaque)
    : Surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height))
{}

Surface::Surface(cairo_surface_t* surface)
    : m_surface(surface)
{
    // On failure cairo returns a surface in an error state, not null, and that has to be destroyed
    // as well.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || width() == 0 || height() == 0)
        cairo_surface_destroy(std::exchange(m_surface, nullptr));
}

Surface::Surface(const Surface& other)
    : m_surface(cairo_surface_reference(other.m_surface))
{}

// The by-value parameter already holds its own reference; after the swap its destructor releases
// the old surface.
Surface& Surface::operator=(Surface other) noexcept
{
    std::swap(m_surface, other.m_surface);
    return *this;
}

Surface::~Surface()
{
    cairo_surface_destroy(m_surface);
}

int Surface::width() const
{
    return m_surface ? cairo_image_surface_get_width(m_surface) : 0;
}

int Surface::height() const
{
    return m_surface ? cairo_image_surface_get_height(m_surface) : 0;
}

bool Surface::isOpaque() const
{
    return m_surface && cairo_image_surface_get_format(m_surface) == CAIRO_FORMAT_RGB24;
}

std::size_t Surface::byteSize() const
{
    return std::size_t{4} * width() * height();
}

// The stride is in bytes, so it is applied before the cast. There must be a surface, and `y` must
// lie within its height.
std::uint32_t* Surface::row(int y) const
{
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface)
                                            + std::ptrdiff_t{y} * cairo_image_surface_get_stride(m_surface));
}

} // namespace quarn
