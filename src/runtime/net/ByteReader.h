#pragma once

#include "runtime/core/Strings.h"
#include "runtime/net/Amf.h"

#include <bit>
#include <cstdint>

namespace quarn::amf {

/// The one reader of network data, big-endian. Every read goes through `take`, which throws at the end of the bytes.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes)
        : m_rest(bytes)
    {}

    std::string_view take(std::size_t count)
    {
        if (count > m_rest.size())
            throw DecodeError("the data ends too early");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    /// Takes these bytes if they come next.
    bool skip(std::string_view expected) { return m_rest.starts_with(expected) && take(expected.size()) == expected; }

    std::uint8_t u8() { return whole<std::uint8_t>(); }
    std::uint16_t u16() { return whole<std::uint16_t>(); }
    std::uint32_t u32() { return whole<std::uint32_t>(); }
    double real() { return std::bit_cast<double>(whole<std::uint64_t>()); }
    std::string text(std::size_t length) { return sanitizeUtf8(take(length)); }

    /// 29 bits in one to four bytes.
    std::uint32_t u29()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = u8();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return value;
        }
        return value << 8 | u8();
    }

private:
    template<class T>
    T whole()
    {
        std::uint64_t value = 0;
        for (const char byte : take(sizeof(T)))
            value = value << 8 | static_cast<unsigned char>(byte);
        return static_cast<T>(value);
    }

    std::string_view m_rest;
};

} // namespace quarn::amf
