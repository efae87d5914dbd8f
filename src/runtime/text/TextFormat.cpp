/*
 * Merges two formats member by member: where the other format holds a value, even false or 0, it
 * wins; otherwise this one's stays, set or not.
 */
#include "runtime/text/TextFormat.h"

namespace quarn {

TextFormat TextFormat::with(const TextFormat& other) const
{
    const auto pick = [&](auto member) { return (other.*member).has_value() ? other.*member : this->*member; };
    return {pick(&TextFormat::size),    pick(&TextFormat::color),        pick(&TextFormat::bold),
            pick(&TextFormat::italic),  pick(&TextFormat::underline),    pick(&TextFormat::align),
            pick(&TextFormat::leading), pick(&TextFormat::letterSpacing)};
}

} // namespace quarn
