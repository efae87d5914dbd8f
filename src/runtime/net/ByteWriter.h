/*
 * Appends numbers and texts to one growing string of bytes, in the layout that ByteReader takes
 * apart. Lengths pass through fitting before their bytes are written, so a text that is too long
 * throws before any of it is added.
 */
#pragma once

#include "runtime/core/Error.h"

#include <bit>
#include <cstdint>

namespace quarn::amf {

/// Builds network data, big-endian. A number that does not fit its field throws.
class ByteWriter {
public:
    const std::string& bytes() const { return m_bytes; }

    void raw(std::string_view bytes) { m_bytes += bytes; }
    void u8(std::uint8_t value) { m_bytes += static_cast<char>(value); }
    void u16(std::size_t value) { whole(fitting(value, 16), 2); }
    void u32(std::size_t value) { whole(fitting(value, 32), 4); }
    void real(double value) { whole(std::bit_cast<std::uint64_t>(value), 8); }

    void shortText(std::string_view text)
    {
        u16(text.size());
        raw(text);
    }

    void longText(std::string_view text)
    {
        u32(text.size());
        raw(text);
    }

    /// 29 bits in one to four bytes.
    void u29(std::size_t value)
    {
        // A fourth byte carries 8 bits instead of 7, so three bytes hold 21 bits and four hold 29.
        // 300 gives 0x82 0x2C.
        const bool needsFour = fitting(value, 29) >> 21 != 0;
        const int lastBits = needsFour ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // In the long form a leading zero group is written too, or the reader would not reach
            // the 8-bit byte as its fourth.
            if (needsFour || value >> shift)
                u8(static_cast<std::uint8_t>(value >> shift | 0x80));
        }
        u8(static_cast<std::uint8_t>(value & ((1u << lastBits) - 1)));
    }

private:
    static std::uint64_t fitting(std::uint64_t value, int bits)
    {
        if (value >> bits)
            throw Error("too long to encode");
        return value;
    }

    void whole(std::uint64_t value, int byteCount)
    {
        while (byteCount-- > 0)
            u8(static_cast<std::uint8_t>(value >> 8 * byteCount));
    }

    std::string m_bytes;
};

} // namespace quarn::amf
