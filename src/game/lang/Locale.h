#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Strings.h"
#include "runtime/core/Value.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// A language table: texts by id, in the order they were added. Each "%arg%" in a text is a place for an argument.
class Locale : public Object {
public:
    /// What an id without an entry reads as.
    static constexpr std::string_view MISSING = "[Empty String]";

    /// Arguments may be texts, numbers, flags, `Value`s or records; none leaves its place empty.
    template<class... Args>
    std::string getString(std::string_view stringID, const Args&... args) const
    {
        const std::string* text = find(stringID);
        return text ? replaceText(*text, args...) : std::string(MISSING);
    }

    bool containsString(std::string_view stringID) const { return find(stringID) != nullptr; }

    /// An id may be added again, but its first text is the one found.
    void addString(std::string stringID, std::string text);
    /// Takes a flat list: id, text, id, text...
    void addStrings(const std::vector<std::string>& list);

    std::vector<std::string> getStringIDArray() const { return m_ids; }
    std::vector<std::string> getStringArray() const { return m_strs; }

    /// One argument more than there are places lands after the end of the text; further ones are dropped.
    template<class... Args>
    static std::string replaceText(std::string_view text, const Args&... args)
    {
        return fill(text, {textOf(args)...});
    }

private:
    template<class T>
    static std::string textOf(const T& argument)
    {
        if constexpr (std::is_null_pointer_v<T>)
            return {};
        else if constexpr (std::is_same_v<T, Value>)
            return argument.text();
        else if constexpr (requires { argument->toString(); })
            return argument ? argument->toString() : std::string();
        else if constexpr (requires { argument.toString(); })
            return argument.toString();
        else
            return toText(argument);
    }

    static std::string fill(std::string_view text, std::initializer_list<std::string> arguments);
    const std::string* find(std::string_view stringID) const;

    std::vector<std::string> m_ids;
    std::vector<std::string> m_strs;
    std::map<std::string, std::size_t, std::less<>> m_firstIndex;
};

} // namespace quarn
