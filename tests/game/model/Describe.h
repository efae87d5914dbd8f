#pragma once

#include "framework/utils/Any.h"

#include <ranges>

// Records as short texts, so that a test can state a whole parsed result in one line.

namespace quarn::test {

/// A record as "(field field ...)" and a list as "[item item ...]". Nothing reads "-", the empty text "_", and a flag
/// "y" or "n". Describe.cpp has the order of each record's fields.
std::string describe(const Any& value);

template<class T>
std::string describeField(const T& value)
{
    if constexpr (requires { value.has_value(); }) {
        return value ? describeField(*value) : "-";
    } else if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
        std::vector<std::string> items;
        for (const auto& item : value)
            items.push_back(describeField(item));
        return '[' + join(items, " ") + ']';
    } else {
        return describe(value);
    }
}

/// The descriptions of its arguments, separated by blanks.
template<class... Fields>
std::string line(const Fields&... fields)
{
    return join({describeField(fields)...}, " ");
}

} // namespace quarn::test
