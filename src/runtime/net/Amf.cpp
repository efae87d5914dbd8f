/*
 * Writes and reads AMF values and the remoting packets around them. Values are left to `Encoder`
 * and `Decoder`, and only the packet's frame is handled here: a version, the counted headers, then
 * the counted messages. `decodePacket` must read the fields in the order in which `encodePacket`
 * writes them.
 */
#include "runtime/net/Amf.h"

#include "runtime/net/AmfDecoder.h"
#include "runtime/net/AmfEncoder.h"

namespace quarn::amf {

namespace {

constexpr const char* ResultSuffix = "/onResult";
constexpr const char* FaultSuffix = "/onStatus";

void writeBody(ByteWriter& out, const Value& value, Version version)
{
    // Written to a buffer of its own first, because the length goes out ahead of the bytes. An
    // AMF3 value follows a switch marker, which is why `decodePacket` can start every body as
    // AMF0.
    ByteWriter body;
    if (version == Version::Amf3)
        body.u8(Marker0::SwitchToAmf3);
    Encoder(body).write(value, version);
    out.longText(body.bytes());
}

} // namespace

Message Message::resultOf(const Message& call, Value result)
{
    // A call whose response is "/1" is answered to "/1/onResult", which is how `isResultOf`
    // recognises the answer.
    return {call.response + ResultSuffix, "null", std::move(result)};
}

Message Message::faultOf(const Message& call, Value fault)
{
    return {call.response + FaultSuffix, "null", std::move(fault)};
}

bool Message::isResultOf(const Message& call) const
{
    return target == call.response + ResultSuffix;
}

bool Message::isFaultOf(const Message& call) const
{
    return target == call.response + FaultSuffix;
}

std::string encode(const Value& value, Version version)
{
    ByteWriter out;
    Encoder(out).write(value, version);
    return out.bytes();
}

std::string encodePacket(const Packet& packet)
{
    ByteWriter out;
    out.u16(static_cast<std::size_t>(packet.version));
    out.u16(packet.headers.size());
    for (const Header& header : packet.headers) {
        out.shortText(header.name);
        out.u8(header.mustUnderstand);
        writeBody(out, header.value, packet.version);
    }
    out.u16(packet.messages.size());
    for (const Message& message : packet.messages) {
        out.shortText(message.target);
        out.shortText(message.response);
        writeBody(out, message.body, packet.version);
    }
    return out.bytes();
}

Value decode(std::string_view bytes, Version version)
{
    ByteReader in(bytes);
    return Decoder(in).read(version);
}

Packet decodePacket(std::string_view bytes)
{
    ByteReader in(bytes);
    Decoder decoder(in);
    const auto readBody = [&] {
        in.u32(); // the length: peers send 0 or -1 as often as the truth
        return decoder.read(Version::Amf0);
    };

    const unsigned version = in.u16();
    // Versions 1 and 2 pass and are read as AMF0 below.
    if (version > static_cast<unsigned>(Version::Amf3))
        throw DecodeError("not a remoting packet");
    Packet packet{.version = version == 3 ? Version::Amf3 : Version::Amf0};
    // Braces evaluate their parts from left to right, so the fields are read in wire order;
    // function arguments in parentheses would not guarantee that.
    for (unsigned count = in.u16(); count > 0; --count)
        packet.headers.push_back({in.text(in.u16()), in.u8() != 0, readBody()});
    for (unsigned count = in.u16(); count > 0; --count)
        packet.messages.push_back({in.text(in.u16()), in.text(in.u16()), readBody()});
    return packet;
}

} // namespace quarn::amf
