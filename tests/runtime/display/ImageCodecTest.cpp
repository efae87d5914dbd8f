/*
 * Feeds encoded image bytes to decodeImage and tells a refusal by a result that converts to false.
 * One test builds its JPEG in memory, segment by segment, so that the number of scans can be
 * chosen. The other takes a PNG asset and either inserts a chunk behind its header or cuts it
 * short.
 */
#include "runtime/display/ImageCodec.h"

#include "runtime/core/Files.h"
#include "runtime/net/ByteWriter.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using namespace std::string_literals;

/// A grey progressive JPEG of 8 by 8 pixels with so many scans that add nothing.
std::string progressiveJpeg(int emptyScans)
{
    amf::ByteWriter out;
    const auto segment = [&](std::uint8_t marker, const std::string& body) {
        out.u8(0xFF);
        out.u8(marker);
        // The length of a JPEG segment counts its own two bytes but not the marker, hence the 2.
        out.u16(body.size() + 2);
        out.raw(body);
    };
    out.raw("\xFF\xD8");
    segment(0xDB, '\0' + std::string(64, '\1'));    // quantisation
    segment(0xC2, "\x08\0\x08\0\x08\1\1\x11\0"s);   // size
    segment(0xC4, "\0\1"s + std::string(16, '\0')); // two tables of one code
    segment(0xC4, "\x10\1"s + std::string(16, '\0'));
    for (int scan = 0; scan <= emptyScans; ++scan) {
        // Scan 0 carries coefficient 0 alone and the others coefficients 1 to 63, which a
        // progressive file has to send apart from it.
        segment(0xDA, scan == 0 ? "\1\1\0\0\0\0"s : "\1\1\0\1\x3F\0"s);
        out.u8(0);
    }
    return out.bytes() + "\xFF\xD9";
}

TEST(ImageCodec, AJpegOfEndlessScansIsRefused)
{
    EXPECT_EQ(decodeImage(progressiveJpeg(10), false).width(), 8);
    EXPECT_FALSE(decodeImage(progressiveJpeg(1000), false));
}

TEST(ImageCodec, OnlyThePixelsOfAPngAreReadAndACutOneIsRefused)
{
    const std::string png = files::read(files::assetPath("planet/0.png")).value();
    // 8 bytes of signature and 25 of IHDR chunk: 4 length, 4 type, 13 data, 4 checksum.
    constexpr std::size_t AfterHeader = 33;
    const auto with = [&](const std::string& chunk) { return std::string(png).insert(AfterHeader, chunk); };

    EXPECT_TRUE(decodeImage(with("\0\0\0\1ZZZZ?junk"s), false)) << "the decoder would have stopped at this chunk";
    EXPECT_FALSE(decodeImage(with("\xFF\xFF\xFF\xFFzTXt"), false));
    for (const std::size_t length : {std::size_t{8}, AfterHeader - 1, AfterHeader + 5, png.size() / 2})
        EXPECT_FALSE(decodeImage(png.substr(0, length), false)) << length;
}

} // namespace
} // namespace quarn
