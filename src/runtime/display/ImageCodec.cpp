/*
 * Reads the size of PNG and JPEG data and decodes it into surfaces, with Cairo for the one and
 * libjpeg for the other. `decodeImage` first goes through `readImageHeader`, so the limit on the
 * sides holds before any pixels are allocated. A PNG is then cut down to its essential chunks and
 * streamed to Cairo. A JPEG is read afresh by a `JpegReader`, whose header call must come before
 * its pixel call.
 */
#include "runtime/display/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// clang-format off: jpeglib.h needs <cstdio> before it
#include <cairo.h>
#include <jpeglib.h>
// clang-format on

namespace quarn {

namespace {

// At four bytes a pixel, the largest picture takes 4096 * 4096 * 4 bytes, or 64 MiB.
constexpr std::uint32_t MaxSide = 4096;
/// Each scan of a progressive JPEG passes over the whole picture, and costs its sender a few bytes. Ten are usual.
constexpr int MaxScans = 100;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

/// libjpeg reports errors by a long jump, so each use of it is one call of `attempt` that holds no C++ object.
class JpegReader {
public:
    JpegReader()
    {
        // The error manager and `client_data` have to be set before `jpeg_create_decompress`,
        // which keeps these two and zeroes the rest. For that reason `progress` is set after it.
        m_info.err = jpeg_std_error(&m_errors);
        // The library's own handler would end the process. This one jumps back into `attempt`.
        m_errors.error_exit = [](j_common_ptr info) {
            std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
        };
        // Keeps the library's warnings off the standard error stream.
        m_errors.output_message = [](j_common_ptr) {};
        m_info.client_data = &m_escape;
        jpeg_create_decompress(&m_info);
        m_progress.progress_monitor = [](j_common_ptr info) {
            if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans)
                info->err->error_exit(info);
        };
        m_info.progress = &m_progress;
    }
    // A copy would point to the error manager, progress monitor and jump buffer of the original.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&m_info); }

    bool readHeader(std::string_view bytes, bool halved)
    {
        return attempt([&] {
            // The library reads from `bytes` without copying them, so they must outlive
            // `readPixels` too.
            jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&m_info, TRUE);
            // `jpeg_read_header` resets the output settings, so they are chosen after it. Halving
            // rounds up: a width of 101 becomes 51.
            m_info.scale_denom = halved ? 2 : 1;
            m_info.out_color_space = JCS_EXT_BGRA;
            jpeg_calc_output_dimensions(&m_info);
        });
    }

    bool readPixels(const Surface& surface)
    {
        return attempt([&] {
            // Rows are decoded straight into the surface, which must have the size that `width`
            // and `height` report.
            jpeg_start_decompress(&m_info);
            while (m_info.output_scanline < m_info.output_height) {
                auto* row = reinterpret_cast<JSAMPROW>(surface.row(static_cast<int>(m_info.output_scanline)));
                jpeg_read_scanlines(&m_info, &row, 1);
            }
        });
    }

    std::uint32_t width() const { return m_info.output_width; }
    std::uint32_t height() const { return m_info.output_height; }

private:
    template<class F>
    bool attempt(const F& work)
    {
        // `setjmp` gives 0 at first and 1 after an error. It is armed anew each time, because a
        // jump is valid only while the function that called it still runs.
        if (setjmp(m_escape))
            return false;
        work();
        return true;
    }

    jpeg_decompress_struct m_info{};
    jpeg_error_mgr m_errors{};
    jpeg_progress_mgr m_progress{};
    std::jmp_buf m_escape{};
};

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    // The bytes 00 00 01 02 give 258. Without the cast, a signed char of 0xFF would widen to -1
    // and overwrite the higher bits.
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<ImageHeader> checked(std::uint32_t width, std::uint32_t height, bool isJpeg)
{
    // Compared while still unsigned, so a huge side cannot turn into a negative int.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        return std::nullopt;
    return ImageHeader{static_cast<int>(width), static_cast<int>(height), isJpeg};
}

/// A PNG without its notes and profiles. The decoder would unpack and keep them, a thousand times their size.
std::string essentialChunks(std::string_view png)
{
    static constexpr std::string_view Essential[]{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    constexpr std::size_t Framing = 12; // length, type and checksum
    std::string kept(PngSignature);
    for (png.remove_prefix(PngSignature.size()); png.size() >= Framing;) {
        // A chunk's length counts its data alone, so an IHDR of 13 takes 25 bytes. `substr` stops
        // at the end of the data if the length claims more, and each round drops at least 12
        // bytes, so the loop ends.
        const std::string_view chunk = png.substr(0, Framing + bigEndian(png.substr(0, 4)));
        if (std::ranges::count(Essential, chunk.substr(4, 4)) > 0)
            kept += chunk;
        png.remove_prefix(chunk.size());
    }
    return kept;
}

Surface decodePng(std::string_view png)
{
    const std::string essential = essentialChunks(png);
    std::string_view bytes = essential;
    // Cairo asks for the data piece by piece; the view shrinks as it is served. Running short is a
    // read error.
    const auto read = [](void* source, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (length > rest.size())
            return CAIRO_STATUS_READ_ERROR;
        std::copy_n(rest.begin(), length, data);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return Surface(cairo_image_surface_create_from_png_stream(read, &bytes));
}

} // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes)
{
    // After the 8 bytes of signature and 4 of length, the type stands at 12, the width at 16 and
    // the height at 20.
    if (bytes.starts_with(PngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return checked(bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4)), false);
    JpegReader jpeg;
    return jpeg.readHeader(bytes, false) ? checked(jpeg.width(), jpeg.height(), true) : std::nullopt;
}

Surface decodeImage(std::string_view bytes, bool halved)
{
    // The limit applies to the full size: a JPEG 5000 wide is refused even when halved.
    const auto header = readImageHeader(bytes);
    if (!header)
        return {};
    if (!header->isJpeg)
        return decodePng(bytes);

    JpegReader jpeg;
    if (!jpeg.readHeader(bytes, halved))
        return {};
    const Surface surface(static_cast<int>(jpeg.width()), static_cast<int>(jpeg.height()), true);
    if (!surface || !jpeg.readPixels(surface))
        return {};
    // The pixels were written past Cairo, which must be told before it draws from them.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

bool writePng(const Surface& surface, const std::string& path)
{
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace quarn
