/*
 * Turns AMF0 or AMF3 bytes into one Value by recursive descent. value0 and value3 each read a type
 * byte and branch on it, and an AMF0 value can hand over to value3. Values that may be referred to
 * later pass through remember, which numbers and measures them; recall charges that measure again
 * for each reference. The weight and depth counters are shared throughout, so charge and reach can
 * stop the reading with a DecodeError.
 */
#include "runtime/net/AmfDecoder.h"

#include <algorithm>

namespace quarn::amf {

namespace {

constexpr std::string_view ObjectEnd{"\0\0\x09", 3};

/// Room for a typical row, which saves most regrowing. A count from the sender is never trusted beyond it.
constexpr std::uint32_t TypicalSize = 8;

template<class Table>
const auto& entry(const Table& table, std::size_t index)
{
    if (index >= table.size())
        throw DecodeError("a reference to nothing");
    return table[index];
}

} // namespace

Value Decoder::read(Version version)
{
    // The tables start empty because references count from the start of each value. m_weight is
    // kept, so MaxWeight covers everything that one decoder reads.
    m_referents0.clear();
    m_referents3.clear();
    m_texts.clear();
    m_traits.clear();
    return version == Version::Amf3 ? value3() : value0();
}

void Decoder::charge(std::size_t weight)
{
    m_weight += weight;
    if (m_weight > MaxWeight)
        throw DecodeError("the data is too large");
}

void Decoder::reach(int depth)
{
    if (depth > MaxDepth)
        throw DecodeError("the data is nested too deeply");
    m_deepest = std::max(m_deepest, depth);
}

std::string Decoder::text(std::size_t length)
{
    // Charged before the bytes are taken, so a huge stated length throws before a string is built.
    charge(sizeof(std::string) + length);
    return m_in.text(length);
}

template<class Read>
Value::Items Decoder::items(std::uint32_t count, Read readItem)
{
    Value::Items list;
    list.reserve(std::min(count, TypicalSize));
    // Each item takes at least one byte of input, so a false count ends in a DecodeError once the
    // bytes run out.
    while (list.size() < count)
        list.push_back(readItem());
    return list;
}

template<class Read>
Value Decoder::numbers(std::uint32_t count, Read readNumber)
{
    // Paid in advance because these readers, unlike value0 and value3, charge nothing themselves.
    charge(count * sizeof(Value));
    return Value::list(items(count, readNumber));
}

template<class Read>
Value Decoder::remember(Referents& table, Read readValue)
{
    // The number is claimed before the content is read, as a container counts ahead of what it
    // holds. Nested values can make the table grow and move, hence an index and not a pointer.
    const std::size_t index = table.size();
    table.emplace_back();
    const std::size_t weightBefore = m_weight;
    const int deepestOutside = std::exchange(m_deepest, 0);
    charge(2 * sizeof(Referent));

    reach(++m_depth);
    Value value = readValue();
    --m_depth;

    // m_deepest is at least one above m_depth here, so a finished value never has height 0. For an
    // outermost list that holds an empty list, the inner one gets 2 - 1 = 1 and the outer 2 - 0 =
    // 2.
    table[index] = {value, m_weight - weightBefore, m_deepest - m_depth};
    reach(deepestOutside);
    return value;
}

Value Decoder::recall(const Referents& table, std::size_t index)
{
    const Referent& referent = entry(table, index);
    if (referent.height == 0)
        throw DecodeError("a value contains itself");
    charge(referent.weight);
    reach(m_depth + referent.height);
    return referent.value;
}

Value Decoder::value0()
{
    charge(sizeof(Value));
    switch (const std::uint8_t marker = m_in.u8()) {
    case Marker0::Number:
        return m_in.real();
    case Marker0::Boolean:
        return m_in.u8() != 0;
    case Marker0::String:
        return text(m_in.u16());
    case Marker0::LongString:
    case Marker0::XmlDocument:
        return text(m_in.u32());
    case Marker0::Null:
        return nullptr;
    case Marker0::Undefined:
    case Marker0::Unsupported:
        return {};
    case Marker0::Date: {
        const double milliseconds = m_in.real();
        m_in.u16(); // the time zone, which the format reserves
        return Value::date(milliseconds);
    }
    case Marker0::TypedObject:
        m_in.take(m_in.u16());
        [[fallthrough]];
    case Marker0::Object:
        return remember(m_referents0, [&] { return Value::record(members0()); });
    case Marker0::AssociativeArray:
        return remember(m_referents0, [&] { return associativeArray0(); });
    case Marker0::StrictArray:
        return remember(m_referents0, [&] { return Value::list(items(m_in.u32(), [&] { return value0(); })); });
    case Marker0::Reference:
        return recall(m_referents0, m_in.u16());
    case Marker0::SwitchToAmf3:
        return value3();
    default:
        throw DecodeError(concat("unknown AMF0 type ", int{marker}));
    }
}

Value::Members Decoder::members0()
{
    Value::Members members;
    members.reserve(TypicalSize);
    // All three bytes must match: an empty name before any other marker is an ordinary member.
    while (!m_in.skip(ObjectEnd)) {
        std::string name = text(m_in.u16());
        members.emplace_back(std::move(name), value0());
    }
    return members;
}

Value Decoder::associativeArray0()
{
    m_in.u32(); // the count is only a hint: the end marker holds
    Value::Items dense;
    Value::Members named;
    for (auto& member : members0()) {
        // The names must run on from 0 in order: with 0, 1, 3, 2 the list gets 0, 1 and 2, while 3
        // stays a named member.
        if (member.first == toText(dense.size()))
            dense.push_back(std::move(member.second));
        else
            named.push_back(std::move(member));
    }
    return Value::list(std::move(dense), std::move(named));
}

Value Decoder::value3()
{
    charge(sizeof(Value));
    const std::uint8_t marker = m_in.u8();
    switch (marker) {
    case Marker3::Undefined:
        return {};
    case Marker3::Null:
        return nullptr;
    case Marker3::False:
    case Marker3::True:
        return marker == Marker3::True;
    case Marker3::Integer:
        // Moves the sign from bit 28 up to bit 31 and back, which copies it down: 0x1FFFFFFF
        // becomes 0xFFFFFFF8 and then -1.
        return static_cast<std::int32_t>(m_in.u29() << 3) >> 3;
    case Marker3::Double:
        return m_in.real();
    case Marker3::String:
        return text3();
    }
    if (marker > Marker3::Dictionary)
        throw DecodeError(concat("unknown AMF3 type ", int{marker}));

    // The lowest bit tells a value that is written out from a reference.
    const std::uint32_t head = m_in.u29();
    if (!(head & 1))
        return recall(m_referents3, head >> 1);
    return remember(m_referents3, [&] { return referable3(marker, head >> 1); });
}

Value Decoder::referable3(std::uint8_t marker, std::uint32_t head)
{
    if (marker >= Marker3::IntVector)
        m_in.u8(); // whether a vector has a fixed length or a dictionary weak keys

    switch (marker) {
    case Marker3::Object:
        return object3(head);
    case Marker3::Array: {
        Value::Members named;
        appendMembers3(named);
        return Value::list(items(head, [&] { return value3(); }), std::move(named));
    }
    case Marker3::Date:
        return Value::date(m_in.real());
    case Marker3::ByteArray:
        return numbers(head, [&] { return m_in.u8(); });
    case Marker3::IntVector:
        return numbers(head, [&] { return static_cast<std::int32_t>(m_in.u32()); });
    case Marker3::UintVector:
        return numbers(head, [&] { return m_in.u32(); });
    case Marker3::DoubleVector:
        return numbers(head, [&] { return m_in.real(); });
    case Marker3::ObjectVector:
        text3(); // the class of its items
        return Value::list(items(head, [&] { return value3(); }));
    case Marker3::Dictionary:
        return dictionary3(head);
    default: // the two kinds of XML
        return text(head);
    }
}

std::string Decoder::text3()
{
    const std::uint32_t head = m_in.u29();
    if (head & 1) {
        std::string fresh = text(head >> 1);
        // An empty text gets no number. Encoder::text3 keeps to the same rule; otherwise later
        // references would point to the wrong text.
        if (!fresh.empty())
            m_texts.push_back(fresh);
        return fresh;
    }
    const std::string& known = entry(m_texts, head >> 1);
    // A reference of one byte can yield a long copy, so each copy is paid for.
    charge(sizeof(std::string) + known.size());
    return known;
}

void Decoder::appendMembers3(Value::Members& members)
{
    for (std::string name = text3(); !name.empty(); name = text3())
        members.emplace_back(std::move(name), value3());
}

const Decoder::Traits& Decoder::traits3(std::uint32_t head)
{
    // The value's own low bit is already gone. Bit 0 now marks new traits, bit 1 a private
    // encoding, bit 2 dynamic members, and the rest counts names: 17, binary 10001, means two
    // names and no dynamic members.
    if (!(head & 1))
        return entry(m_traits, head >> 1);
    if (head & 2)
        throw DecodeError("an object in a private encoding");

    text3(); // the class
    Traits traits{.isDynamic = (head & 4) != 0};
    while (traits.names.size() < head >> 3)
        traits.names.push_back(text3());
    return m_traits.emplace_back(std::move(traits));
}

Value Decoder::object3(std::uint32_t head)
{
    const Traits& traits = traits3(head);
    Value::Members members;
    members.reserve(TypicalSize);
    for (const std::string& name : traits.names) {
        // These names are copied from the table without passing through text3, so they are paid
        // for here.
        charge(sizeof(std::string) + name.size());
        members.emplace_back(name, value3());
    }
    if (traits.isDynamic)
        appendMembers3(members);
    return Value::record(std::move(members));
}

Value Decoder::dictionary3(std::uint32_t count)
{
    Value::Members members;
    while (members.size() < count) {
        // The key may be any AMF3 value; its text becomes the member's name.
        std::string key = value3().text();
        members.emplace_back(std::move(key), value3());
    }
    return Value::record(std::move(members));
}

} // namespace quarn::amf
