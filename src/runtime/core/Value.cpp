#include "runtime/core/Value.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace quarn {

struct Value::Compound {
    bool isList = false;
    Items items;
    Members members;
};

namespace {

const Value& undefined()
{
    static const Value value;
    return value;
}

std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : sanitizeUtf8(text)) {
        if (c == '"' || c == '\\')
            json += {'\\', c};
        else if (c == '\n')
            json += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            json += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            json += c;
    }
    return json + '"';
}

} // namespace

Value::Value(std::string text)
    : m_data(std::move(text))
{}

Value::Value(std::string_view text)
    : m_data(std::string(text))
{}

Value::Value(const char* text)
    : m_data(std::string(text))
{}

Value Value::date(double millisecondsSince1970)
{
    Value value;
    value.m_data = Date{millisecondsSince1970};
    return value;
}

Value Value::list(Items items, Members members)
{
    Value value;
    value.m_data = std::make_shared<Compound>(Compound{true, std::move(items), std::move(members)});
    return value;
}

Value Value::record(Members members)
{
    Value value;
    value.m_data = std::make_shared<Compound>(Compound{false, {}, std::move(members)});
    return value;
}

Value::Kind Value::kind() const
{
    if (const Compound* own = compound())
        return own->isList ? Kind::List : Kind::Record;
    return static_cast<Kind>(m_data.index()); // the simple kinds stand in the order of the variant
}

bool Value::flag() const
{
    if (const auto* own = std::get_if<std::string>(&m_data))
        return !own->empty();
    return compound() || isDate() || number() != 0;
}

double Value::number(double fallback) const
{
    double value = NaN;
    if (const auto* real = std::get_if<double>(&m_data))
        value = *real;
    else if (const auto* own = std::get_if<std::string>(&m_data))
        value = parseNumber(*own);
    else if (const auto* isSet = std::get_if<bool>(&m_data))
        value = *isSet ? 1 : 0;
    else if (const auto* moment = std::get_if<Date>(&m_data))
        value = moment->milliseconds;
    return std::isnan(value) ? fallback : value;
}

int Value::integer(int fallback) const
{
    return toInt(number(fallback));
}

std::string Value::text(std::string_view fallback) const
{
    if (const auto* own = std::get_if<std::string>(&m_data))
        return *own;
    if (isFlag())
        return toText(flag());
    if (isNumber() || isDate())
        return toText(number(NaN));
    return std::string(fallback);
}

const Value::Items& Value::items() const
{
    static const Items none;
    return compound() ? compound()->items : none;
}

const Value::Members& Value::members() const
{
    static const Members none;
    return compound() ? compound()->members : none;
}

const Value& Value::operator[](std::string_view name) const
{
    for (const auto& [key, value] : members()) {
        if (key == name)
            return value;
    }
    std::size_t index = 0;
    const auto read = std::from_chars(name.data(), name.data() + name.size(), index);
    const bool isIndex = read.ec == std::errc() && read.ptr == name.data() + name.size();
    return isIndex && index < size() ? items()[index] : undefined();
}

const Value& Value::operator[](std::ptrdiff_t index) const
{
    if (index >= 0 && index < std::ssize(items()))
        return items()[static_cast<std::size_t>(index)];
    return members().empty() ? undefined() : (*this)[toText(index)];
}

Value& Value::set(std::string_view name, Value value)
{
    if (!compound())
        *this = record();
    Members& own = ownCompound().members;
    const auto found = std::ranges::find(own, name, &Members::value_type::first);
    if (found != own.end())
        found->second = std::move(value);
    else
        own.emplace_back(name, std::move(value));
    return *this;
}

Value& Value::remove(std::string_view name)
{
    if (compound())
        std::erase_if(ownCompound().members, [&](const auto& member) { return member.first == name; });
    return *this;
}

Value& Value::push(Value value)
{
    if (!isList())
        *this = list({}, members());
    ownCompound().items.push_back(std::move(value));
    return *this;
}

bool Value::operator==(const Value& other) const
{
    if (!compound())
        return m_data == other.m_data;
    return kind() == other.kind() && items() == other.items() && members().size() == other.members().size()
           && std::ranges::all_of(members(), [&](const auto& member) { return other[member.first] == member.second; });
}

std::string Value::toJson() const
{
    if (isText())
        return quoted(text());
    if (!compound())
        return std::isfinite(number(NaN)) ? text() : "null";

    const bool plainList = isList() && members().empty();
    std::vector<std::string> pieces;
    for (const Value& item : items())
        pieces.push_back(plainList ? item.toJson() : concat('"', pieces.size(), "\":", item.toJson()));
    for (const auto& [name, value] : members())
        pieces.push_back(concat(quoted(name), ':', value.toJson()));
    return concat(plainList ? '[' : '{', join(pieces, ","), plainList ? ']' : '}');
}

const Value::Compound* Value::compound() const
{
    const auto* shared = std::get_if<std::shared_ptr<Compound>>(&m_data);
    return shared ? shared->get() : nullptr;
}

Value::Compound& Value::ownCompound()
{
    auto& shared = std::get<std::shared_ptr<Compound>>(m_data);
    if (shared.use_count() > 1)
        shared = std::make_shared<Compound>(*shared);
    return *shared;
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    return stream << (value.isUndefined() ? "undefined" : value.toJson());
}

} // namespace quarn
