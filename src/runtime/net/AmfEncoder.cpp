/*
 * Writes a Value as AMF0 or AMF3 in the layout that Decoder reads. value0 and value3 put out a
 * type byte and recurse into lists and records. Only AMF3 uses the encoder's memory: text3 numbers
 * the texts it has written, and value3 notes that the traits shared by all records are out.
 * Decoder::read starts with empty tables, so AMF3 values that are read separately need an encoder
 * each.
 */
#include "runtime/net/AmfEncoder.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <cmath>

namespace quarn::amf {

namespace {

constexpr int IntegerLimit = 1 << 28;

// The heads of an AMF3 object: new traits that are dynamic and name no member, and a reference to the first traits.
constexpr std::size_t NewDynamicTraits = 0x0B;
constexpr std::size_t FirstTraits = 0x01;

/// The head of an AMF3 value that is written out rather than referred to.
std::size_t inlineHead(std::size_t count)
{
    // A count of 3 becomes 7 and a count of 0 becomes 1. This leaves 28 bits for the count; u29
    // throws beyond that.
    return count << 1 | 1;
}

} // namespace

void Encoder::write(const Value& value, Version version)
{
    if (version == Version::Amf3)
        value3(value);
    else
        value0(value);
}

void Encoder::value0(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Undefined:
        return m_out.u8(Marker0::Undefined);
    case Value::Kind::Null:
        return m_out.u8(Marker0::Null);
    case Value::Kind::Flag:
        m_out.u8(Marker0::Boolean);
        return m_out.u8(value.flag());
    case Value::Kind::Number:
        m_out.u8(Marker0::Number);
        return m_out.real(value.number(NaN));
    case Value::Kind::Text:
        return text0(value.text());
    case Value::Kind::Date:
        m_out.u8(Marker0::Date);
        m_out.real(value.number(NaN));
        return m_out.u16(0);
    case Value::Kind::List:
        return list0(value);
    case Value::Kind::Record:
        m_out.u8(Marker0::Object);
        return members0(value);
    }
}

void Encoder::text0(const std::string& text)
{
    if (text.size() > UINT16_MAX) {
        m_out.u8(Marker0::LongString);
        m_out.longText(text);
    } else {
        m_out.u8(Marker0::String);
        m_out.shortText(text);
    }
}

void Encoder::list0(const Value& list)
{
    // A strict array has no place for names, so a single named member turns the whole list
    // associative, with the indexes written as names.
    const bool isStrict = list.members().empty();
    m_out.u8(isStrict ? Marker0::StrictArray : Marker0::AssociativeArray);
    m_out.u32(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!isStrict)
            m_out.shortText(toText(index));
        value0(list.items()[index]);
    }
    if (!isStrict)
        members0(list);
}

void Encoder::members0(const Value& value)
{
    for (const auto& [name, member] : value.members()) {
        m_out.shortText(name);
        value0(member);
    }
    // An empty name and the marker form the three bytes that Decoder::members0 looks for.
    m_out.shortText("");
    m_out.u8(Marker0::ObjectEnd);
}

void Encoder::value3(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Undefined:
        return m_out.u8(Marker3::Undefined);
    case Value::Kind::Null:
        return m_out.u8(Marker3::Null);
    case Value::Kind::Flag:
        return m_out.u8(value.flag() ? Marker3::True : Marker3::False);
    case Value::Kind::Number:
        return number3(value.number(NaN));
    case Value::Kind::Text:
        m_out.u8(Marker3::String);
        return text3(value.text());
    case Value::Kind::Date:
        m_out.u8(Marker3::Date);
        m_out.u29(inlineHead(0));
        return m_out.real(value.number(NaN));
    case Value::Kind::List:
        m_out.u8(Marker3::Array);
        m_out.u29(inlineHead(value.size()));
        members3(value);
        for (const Value& item : value.items())
            value3(item);
        return;
    case Value::Kind::Record:
        m_out.u8(Marker3::Object);
        m_out.u29(m_hasWrittenTraits ? FirstTraits : NewDynamicTraits);
        // The flag is set before the members go out, so a record inside the first one already
        // refers to the traits.
        if (!std::exchange(m_hasWrittenTraits, true))
            text3(""); // no class
        return members3(value);
    }
}

void Encoder::number3(double number)
{
    const int whole = toInt(number);
    // -0.0 equals 0, but an integer would lose its sign. NaN and the infinities equal no int, so
    // they go out as doubles too.
    const bool isMinusZero = whole == 0 && std::signbit(number);
    if (whole == number && whole >= -IntegerLimit && whole < IntegerLimit && !isMinusZero) {
        m_out.u8(Marker3::Integer);
        // Keeps the low 29 bits: -1 becomes 0x1FFFFFFF, which fits u29 and which the decoder
        // widens back to -1.
        m_out.u29(static_cast<std::uint32_t>(whole) % (2 * IntegerLimit));
    } else {
        m_out.u8(Marker3::Double);
        m_out.real(number);
    }
}

void Encoder::text3(const std::string& text)
{
    if (!text.empty()) {
        // A new text's number is the count of texts before it, so after "a" and "b" a second "a"
        // goes out as head 0.
        const auto [known, isNew] = m_texts.try_emplace(text, m_texts.size());
        if (!isNew)
            return m_out.u29(known->second << 1);
    }
    m_out.u29(inlineHead(text.size()));
    m_out.raw(text);
}

void Encoder::members3(const Value& value)
{
    for (const auto& [name, member] : value.members()) {
        if (name.empty()) // the empty name ends the members, so AMF3 cannot carry one
            continue;
        text3(name);
        value3(member);
    }
    text3("");
}

} // namespace quarn::amf
