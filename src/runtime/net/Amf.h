#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

// The wire format: AMF0 and AMF3 values and the remoting packets that carry them. Nothing here has state that outlives
// a call, so any thread may use it.

namespace quarn::amf {

inline constexpr std::string_view ContentType = "application/x-amf";

enum class Version { Amf0 = 0, Amf3 = 3 };

/// The bytes are truncated or malformed, or ask for more depth or memory than is allowed.
class DecodeError : public Error {
public:
    using Error::Error;
};

struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

/// A call or its answer. A call's target is the method, its body the list of arguments, and its response the name that
/// the answer will be sent to.
struct Message {
    std::string target;
    std::string response;
    Value body;

    static Message resultOf(const Message& call, Value result);
    static Message faultOf(const Message& call, Value fault);
    bool isResultOf(const Message& call) const;
    bool isFaultOf(const Message& call) const;
};

struct Packet {
    Version version = Version::Amf0;
    std::vector<Header> headers;
    std::vector<Message> messages;
};

std::string encode(const Value& value, Version version);
std::string encodePacket(const Packet& packet);

/// Both throw `DecodeError`. Texts come out as valid UTF-8, class names are dropped, XML reads as text, vectors and
/// byte arrays as lists, and dictionaries as records.
Value decode(std::string_view bytes, Version version);
Packet decodePacket(std::string_view bytes);

} // namespace quarn::amf
