#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quarn {

/// The wire's dynamic value. Reading a member of anything, or past an end, gives undefined and never fails.
/// Copies are cheap and independent: a list or record is shared until one of its holders changes it.
class Value {
public:
    enum class Kind { Undefined, Null, Flag, Number, Text, Date, List, Record };

    using Items = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::nullptr_t)
        : m_data(nullptr)
    {}
    template<class T>
        requires std::is_arithmetic_v<T>
    Value(T value)
        : m_data(static_cast<std::conditional_t<std::is_same_v<T, bool>, bool, double>>(value))
    {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);

    static Value date(double millisecondsSince1970);
    /// A list may also carry named members.
    static Value list(Items items = {}, Members members = {});
    /// A record keeps the order of its members.
    static Value record(Members members = {});

    Kind kind() const;
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Undefined or null.
    bool isNothing() const { return isUndefined() || isNull(); }
    bool isFlag() const { return kind() == Kind::Flag; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }

    /// False for nothing, false, 0, NaN and the empty text; true for everything else.
    bool flag() const;
    /// A number, a flag as 0 or 1, a date's milliseconds or a text that reads as a number; else, and for NaN, the
    /// fallback.
    double number(double fallback = 0) const;
    /// `number()` cut toward zero, saturating.
    int integer(int fallback = 0) const;
    /// The text form of a text, number, flag or date; the fallback for nothing, a list or a record.
    std::string text(std::string_view fallback = "") const;

    /// The items of a list, none for anything else.
    const Items& items() const;
    /// The named members of a record or list, none for anything else.
    const Members& members() const;
    std::size_t size() const { return items().size(); }

    /// Servers send sparse lists as records, so an index also finds the member of that name, and the reverse.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](std::ptrdiff_t index) const;
    bool has(std::string_view name) const { return !(*this)[name].isUndefined(); }

    /// Sets a member; what is neither list nor record becomes a record first.
    Value& set(std::string_view name, Value value);
    Value& remove(std::string_view name);
    /// Appends an item; what is no list becomes one first.
    Value& push(Value value);

    /// Deep equality; the order of members does not count.
    bool operator==(const Value& other) const;

    /// JSON text. Undefined and what is not finite are written as null, a list with named members as a record.
    std::string toJson() const;

private:
    struct Date {
        double milliseconds;
        bool operator==(const Date&) const = default;
    };
    struct Compound;

    const Compound* compound() const;
    Compound& ownCompound();

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Date, std::shared_ptr<Compound>> m_data;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace quarn
