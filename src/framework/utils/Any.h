#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Strings.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace quarn {

/// Nothing, an object or a plain value of any type: a list item, a widget's client data, a notification's body.
///
/// An object is held by reference, read as any of its classes and equal only to itself. A plain value is read by its
/// exact type, except that every number reads as `int`, `std::int64_t` or `double`, and every text as `std::string`.
/// Copies share what they hold, so a pointer from `as` lasts as long as any copy does.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text)
        : Any(std::string(text))
    {}
    Any(std::string_view text)
        : Any(std::string(text))
    {}

    template<std::derived_from<Object> T>
    Any(T* object)
        : m_held(const_cast<std::remove_const_t<T>*>(object))
    {}
    template<class T>
    Any(const Ref<T>& object)
        : Any(object.get())
    {}
    template<class T>
    Any(const WeakRef<T>& object)
        : Any(object.get())
    {}

    template<class T>
        requires(!std::is_pointer_v<T> && !std::is_same_v<T, Any>)
    Any(T value)
    {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            m_held = make<Number>(static_cast<double>(value));
        else
            m_held = make<Plain<T>>(std::move(value));
    }

    bool hasValue() const { return m_held != nullptr; }

    /// `T*` for an object, `const T*` for a plain value; null when something else is held.
    template<class T>
    auto* as() const
    {
        if constexpr (std::derived_from<T, Object>) {
            return dynamic_cast<T*>(m_held.get());
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const auto* number = dynamic_cast<const Number*>(m_held.get());
            return number ? &std::get<T>(number->forms) : nullptr;
        } else {
            const auto* plain = dynamic_cast<const Plain<T>*>(m_held.get());
            return plain ? &plain->value : nullptr;
        }
    }

    /// The plain value of the fallback's type, or the fallback.
    template<class T>
    T valueOr(T fallback) const
    {
        const T* value = as<T>();
        return value ? *value : std::move(fallback);
    }

    /// The text form of a text, number or flag, or a plain value's `toString()`; "" for nothing, else "[object]".
    std::string toString() const;

    /// A plain value whose type has no `==` equals only the copies of its `Any`.
    bool operator==(const Any& other) const;

private:
    static constexpr std::string_view OPAQUE_TEXT = "[object]";

    struct Box : Object {
        virtual bool equals(const Object& other) const = 0;
        virtual std::string text() const = 0;
    };

    struct Number final : Box {
        explicit Number(double value);
        bool equals(const Object& other) const override;
        std::string text() const override;
        std::tuple<double, int, std::int64_t> forms;
    };

    // The standard containers declare `==` whether or not their elements have it.
    template<class T>
    static constexpr bool isComparable()
    {
        if constexpr (!std::equality_comparable<T>)
            return false;
        else if constexpr (requires { typename T::first_type; })
            return isComparable<typename T::first_type>() && isComparable<typename T::second_type>();
        else if constexpr (requires { typename T::value_type; })
            return isComparable<typename T::value_type>();
        else
            return true;
    }

    template<class T>
    struct Plain final : Box {
        explicit Plain(T held)
            : value(std::move(held))
        {}
        bool equals([[maybe_unused]] const Object& other) const override
        {
            if constexpr (isComparable<T>()) {
                const auto* same = dynamic_cast<const Plain*>(&other);
                return same && same->value == value;
            } else {
                return false;
            }
        }
        std::string text() const override
        {
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>)
                return toText(value);
            else if constexpr (requires { value.toString(); })
                return value.toString();
            else
                return std::string(OPAQUE_TEXT);
        }
        T value;
    };

    Ref<Object> m_held;
};

/// The items of a list widget. Any vector converts to it.
class AnyList : public std::vector<Any> {
public:
    using std::vector<Any>::vector;
    AnyList() = default;
    template<class T>
    AnyList(const std::vector<T>& items)
        : std::vector<Any>(items.begin(), items.end())
    {}

    int count() const { return static_cast<int>(size()); }
    bool hasIndex(int index) const { return index >= 0 && index < count(); }
    /// Nothing for an index outside the list.
    Any itemAt(int index) const { return hasIndex(index) ? (*this)[static_cast<std::size_t>(index)] : Any(); }
    /// The first equal item's index, or -1.
    int indexOf(const Any& item) const;
    /// Takes other items. The old ones live to the end of the current event, for a handler that still points at one.
    void replace(AnyList items);
};

} // namespace quarn
