/*
 * Gives names to the type bytes of AMF0 and AMF3, in two sets because the same byte differs
 * between them: 0x03 is an object in AMF0 and true in AMF3.
 */
#pragma once

#include <cstdint>

// The byte that stands before each value and tells its type.

namespace quarn::amf {

struct Marker0 {
    enum : std::uint8_t {
        Number = 0x00,
        Boolean = 0x01,
        String = 0x02,
        Object = 0x03,
        Null = 0x05,
        Undefined = 0x06,
        Reference = 0x07,
        AssociativeArray = 0x08,
        ObjectEnd = 0x09,
        StrictArray = 0x0A,
        Date = 0x0B,
        LongString = 0x0C,
        Unsupported = 0x0D,
        XmlDocument = 0x0F,
        TypedObject = 0x10,
        SwitchToAmf3 = 0x11,
    };
};

// The order matters: Decoder rejects everything above Dictionary as unknown and reads an extra
// byte for everything from IntVector on.
struct Marker3 {
    enum : std::uint8_t {
        Undefined = 0x00,
        Null = 0x01,
        False = 0x02,
        True = 0x03,
        Integer = 0x04,
        Double = 0x05,
        String = 0x06,
        XmlDocument = 0x07,
        Date = 0x08,
        Array = 0x09,
        Object = 0x0A,
        Xml = 0x0B,
        ByteArray = 0x0C,
        IntVector = 0x0D,
        UintVector = 0x0E,
        DoubleVector = 0x0F,
        ObjectVector = 0x10,
        Dictionary = 0x11,
    };
};

} // namespace quarn::amf
