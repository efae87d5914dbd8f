#pragma once

#include "runtime/net/Amf.h"
#include "runtime/net/AmfMarkers.h"
#include "runtime/net/ByteWriter.h"

#include <unordered_map>

namespace quarn::amf {

/// Writes one value. Records go out as anonymous objects; in AMF3 a repeated text goes out as a reference.
class Encoder {
public:
    explicit Encoder(ByteWriter& out)
        : m_out(out)
    {}

    void write(const Value& value, Version version);

private:
    void value0(const Value& value);
    void text0(const std::string& text);
    void list0(const Value& list);
    void members0(const Value& value);

    void value3(const Value& value);
    void number3(double number);
    void text3(const std::string& text);
    void members3(const Value& value);

    ByteWriter& m_out;
    std::unordered_map<std::string, std::size_t> m_texts;
    bool m_hasWrittenTraits = false;
};

} // namespace quarn::amf
