/*
 * Converts places to and from text; parsing gives a whole place or nothing, and both setLocation
 * and the comparison with a text rest on it.
 */
#include "game/model/core/Location.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <optional>

namespace quarn {

namespace {

std::optional<Location> parse(std::string_view text)
{
    const std::vector<std::string> parts = split(text, ":");
    // Parts after the third are ignored: 1:2:3:4 reads as 1:2:3.
    if (parts.size() < 3)
        return std::nullopt;
    return Location(toInt(parseNumber(parts[0])), toInt(parseNumber(parts[1])), toInt(parseNumber(parts[2])));
}

} // namespace

void Location::setXYZ(int x, int y, int z)
{
    m_x = x;
    m_y = y;
    m_z = z;
}

void Location::setLocation(std::string_view text)
{
    if (const auto place = parse(text))
        setXYZ(place->m_x, place->m_y, place->m_z);
}

std::string Location::format() const
{
    return concat(m_x, ":", m_y, ":", m_z);
}

bool Location::equals(std::string_view text) const
{
    // An empty optional equals no Location, so a text that does not parse never matches, not even
    // the place 0:0:0.
    return parse(text) == *this;
}

} // namespace quarn
