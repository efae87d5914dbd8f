#pragma once

#include "sandbox/services/Call.h"

// Lists go out ten rows at a time, with the index of their last page.

namespace quarn::sandbox {

inline constexpr int PageSize = 10;

/// Pointers to the items that pass the test, in order.
template<class Range, class Test>
auto select(Range& items, Test passes)
{
    std::vector<decltype(&*items.begin())> chosen;
    for (auto& item : items) {
        if (passes(item))
            chosen.push_back(&item);
    }
    return chosen;
}

template<class T>
std::vector<T> reversed(std::vector<T> items)
{
    std::ranges::reverse(items);
    return items;
}

/// The rows of one page, or of the last where that is past the end, as a list with the member "page".
template<class T, class MakeRow>
Value pageOf(const std::vector<T>& items, int page, MakeRow makeRow)
{
    const int count = static_cast<int>(items.size());
    const int last = std::max(0, count - 1) / PageSize;
    const int first = std::clamp(page, 0, last) * PageSize;
    Value::Items rows;
    for (int index = first; index < std::min(count, first + PageSize); ++index)
        rows.push_back(makeRow(items[static_cast<std::size_t>(index)]));
    return Value::list(std::move(rows), {{"page", last}});
}

/// The same page as a record that has its rows under a name.
inline Value wrapped(const std::string& name, const Value& page)
{
    return Value::record({{name, Value::list(page.items())}, {"page", page["page"]}});
}

/// Whether a search for `words` finds the name.
inline bool matches(std::string_view name, std::string_view words)
{
    return toLower(name).find(toLower(trimWhitespace(words))) != std::string::npos;
}

} // namespace quarn::sandbox
