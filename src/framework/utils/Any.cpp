/*
 * Compares and prints the values boxed in an Any, and searches and swaps lists of them.
 */
#include "framework/utils/Any.h"

#include "runtime/core/Numbers.h"
#include "runtime/time/Loop.h"

#include <algorithm>

namespace quarn {

// All forms are stored up front because as returns a pointer to the type asked for. An int 3 and a
// double 3.0 both arrive as the double 3 and so compare equal.
Any::Number::Number(double value)
    : forms(value, toInt(value), toInt64(value))
{}

bool Any::Number::equals(const Object& other) const
{
    const auto* same = dynamic_cast<const Number*>(&other);
    return same && same->forms == forms;
}

std::string Any::Number::text() const
{
    return toText(std::get<double>(forms));
}

std::string Any::toString() const
{
    if (const Box* box = as<Box>())
        return box->text();
    return std::string(hasValue() ? OPAQUE_TEXT : "");
}

bool Any::operator==(const Any& other) const
{
    if (m_held.get() == other.m_held.get())
        return true;
    const Box* box = as<Box>();
    // An object that is not a Box gets here only when the other side holds something else, so it
    // is unequal.
    return box && other.hasValue() && box->equals(*other.m_held);
}

int AnyList::indexOf(const Any& item) const
{
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void AnyList::replace(AnyList items)
{
    swap(items);
    // After the swap, items holds the old list. The callback does nothing but own it until the
    // loop has run it.
    if (!items.empty())
        Loop::after(0, [old = std::move(items)] {});
}

} // namespace quarn
