/*
 * Renders an SVG document with librsvg onto a cairo surface and encodes the pixels in memory as
 * PNG or JPEG. The surface holds premultiplied colour: the PNG path converts each row to plain
 * colour first, while the JPEG path hands the rows over as they are.
 */
#include "Painter.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace bake {
namespace {

// Not part of a picture's key, so a new value reaches pictures already baked only when the string
// from painterVersion changes too.
constexpr int jpegQuality = 86;

// Ties a C library's release function to a pointer, so that the object is also freed when fail
// throws.
template<typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { release(owned); })>;

// The message is copied into the exception before the GError is freed. A null error gets a general
// message.
[[noreturn]] void fail(GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "cannot be rendered");
}

/// A row of cairo's premultiplied pixels as plain red, green, blue and alpha.
std::vector<png_byte> plainRow(cairo_surface_t* surface, std::ptrdiff_t y)
{
    // Rows are a stride apart, which may be more than width times four bytes.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)
                                                                + y * cairo_image_surface_get_stride(surface));
    std::vector<png_byte> row;
    for (const std::uint32_t pixel : std::span(pixels, cairo_image_surface_get_width(surface))) {
        const std::uint32_t alpha = pixel >> 24;
        // Undoes the premultiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128
        // = 128. Alpha 0 has no colour to recover and would divide by zero.
        for (const int shift : {16, 8, 0})
            row.push_back(static_cast<png_byte>(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha));
        row.push_back(static_cast<png_byte>(alpha));
    }
    return row;
}

std::string encodePng(cairo_surface_t* surface)
{
    std::string bytes;
    const auto append = [](png_structp png, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int height = cairo_image_surface_get_height(surface);
    // Output goes to the string through append. Nothing is buffered there, so the flush callback
    // is empty.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, cairo_image_surface_get_width(surface), height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The quickest filter to undo, for files a few percent larger: decoding is most of a screen's first opening.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, plainRow(surface, y).data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeJpeg(cairo_surface_t* surface)
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // Starting from null and 0 makes libjpeg allocate the buffer itself, with malloc; that is why
    // it is released with free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = cairo_image_surface_get_width(surface);
    jpeg.image_height = cairo_image_surface_get_height(surface);
    jpeg.input_components = 4;
    // Cairo's pixels are 32-bit numbers with alpha on top, so the order of their bytes follows the
    // machine. The X makes libjpeg skip alpha, and transparent areas, being premultiplied zeros,
    // come out black.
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
    // The document is scaled to fit this viewport, whatever size it states itself.
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        fail(error);
    // Cairo may hold back drawing, so this has to come before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return format == Format::Png ? encodePng(surface.get()) : encodeJpeg(surface.get());
}

// The librsvg version is fixed at compile time. pictureJob digests this string, so building
// against another version gives every picture a new key.
std::string painterVersion()
{
    return "2 librsvg " LIBRSVG_VERSION;
}

} // namespace bake
