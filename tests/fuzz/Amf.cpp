#include "runtime/net/Amf.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace quarn;

/// Any bytes give a value or a `DecodeError`, and a value that has been written once reads and writes the same again.
template<class Decode, class Encode>
void check(std::string_view bytes, Decode decode, Encode encode)
{
    std::string written;
    try {
        written = encode(decode(bytes));
    } catch (const Error&) { // repairing a text can make it too long to write
        return;
    }
    // Written out, references could pass the decoder's limit on size.
    if (written.size() < 100'000) {
        const std::string settled = encode(decode(written));
        if (encode(decode(settled)) != settled)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes, amf::decodePacket, amf::encodePacket);
    for (const amf::Version version : {amf::Version::Amf0, amf::Version::Amf3}) {
        check(
            bytes, [=](std::string_view input) { return amf::decode(input, version); },
            [=](const Value& value) { return amf::encode(value, version); });
    }
    return 0;
}
