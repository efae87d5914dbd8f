#include "Painter.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

constexpr int jpegQuality = 86;

template<typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { release(owned); })>;

[[noreturn]] void fail(GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "cannot be rendered");
}

std::string encodePng(cairo_surface_t* surface)
{
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface, append, &bytes))
        throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

std::string encodeJpeg(cairo_surface_t* surface)
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = cairo_image_surface_get_width(surface);
    jpeg.image_height = cairo_image_surface_get_height(surface);
    jpeg.input_components = 4;
    jpeg.in_color_space = G_BYTE_ORDER == G_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    for (JSAMPROW row = cairo_image_surface_get_data(surface); jpeg.next_scanline < jpeg.image_height;
         row += cairo_image_surface_get_stride(surface))
        jpeg_write_scanlines(&jpeg, &row, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const Owned<unsigned char, free> owned(buffer);
    return {reinterpret_cast<const char*>(buffer), size};
}

} // namespace

std::string paint(const std::string& svg, int width, int height, Format format)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        fail(error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        fail(error);
    cairo_surface_flush(surface.get());
    return format == Format::Png ? encodePng(surface.get()) : encodeJpeg(surface.get());
}

std::string painterVersion()
{
    return "1 librsvg " LIBRSVG_VERSION;
}

} // namespace bake
