/*
 * Turns the text attributes of one XML element into numbers, flags, word positions and colours.
 * The readers all go through find(), which marks the attribute in m_asked; finish() then reports
 * one left unmarked, so it has to come after all the reads. A value that cannot be read throws an
 * error that names the element.
 */
#include "runtime/library/Attributes.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/library/Kit.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

// Takes each word as a colour of its own or, failing that, as a kit colour, whose text is read in
// turn with the opacity so far. If the kit has soft as "#FF0000@50", then "soft@50" gives 0.5 *
// 0.5 = 0.25.
bool readColors(std::string_view text, double opacity, std::vector<Color>& colors)
{
    for (const std::string& word : split(text, " ")) {
        const auto parts = split(word, "@");
        const double alpha = opacity * (parts.size() > 1 ? parseNumber(parts[1]) / 100 : 1);
        if (const auto color = Color::parse(parts[0]); color && alpha >= 0)
            colors.push_back({color->rgb, color->alpha * alpha});
        else if (const std::string* named = Kit::instance().color(parts[0]);
                 !named || !readColors(*named, alpha, colors))
            return false;
    }
    return true;
}

} // namespace

Error layoutError(const XmlElement& element, std::string_view message)
{
    return Error(concat(element.origin, ": <", element.name, ">: ", message));
}

// m_asked runs parallel to the element's attributes. The element is held by reference, so it must
// outlive this object and keep its attributes unchanged.
Attributes::Attributes(const XmlElement& element)
    : m_element(element)
    , m_asked(element.attributes.size())
{}

bool Attributes::has(std::string_view name)
{
    return find(name) != nullptr;
}

std::string Attributes::text(std::string_view name, std::optional<std::string_view> fallback)
{
    if (const std::string* value = find(name))
        return *value;
    if (!fallback)
        throw layoutError(m_element, concat("the attribute ", name, " is missing"));
    return std::string(*fallback);
}

double Attributes::number(std::string_view name, std::optional<double> fallback)
{
    if (fallback && !has(name))
        return *fallback;
    const double value = parseNumber(text(name));
    if (!std::isfinite(value))
        throw layoutError(m_element, concat(name, " is no number"));
    return value;
}

bool Attributes::flag(std::string_view name, bool fallback)
{
    // The words for true sit at the odd positions 1 and 3, so the remainder tells the flag.
    return has(name) ? choice(name, {"false", "true", "0", "1"}) % 2 == 1 : fallback;
}

int Attributes::choice(std::string_view name, std::initializer_list<std::string_view> words)
{
    const auto* found = std::ranges::find(words, text(name, *words.begin()));
    if (found == words.end())
        throw layoutError(m_element, concat(name, " is none of: ", join({words.begin(), words.end()}, ", ")));
    return static_cast<int>(found - words.begin());
}

std::vector<Color> Attributes::colors(std::string_view name)
{
    std::vector<Color> colors;
    if (const std::string value = text(name, "none"); value != "none" && !readColors(value, 1, colors))
        throw layoutError(m_element, concat('"', value, "\" is no colour"));
    return colors;
}

Color Attributes::color(std::string_view name, Color fallback)
{
    const std::vector<Color> read = colors(name);
    return read.empty() ? fallback : read.front();
}

void Attributes::finish() const
{
    if (const auto unasked = std::find(m_asked.begin(), m_asked.end(), false); unasked != m_asked.end())
        throw layoutError(m_element, "unknown attribute " + m_element.attributes[unasked - m_asked.begin()].first);
}

const std::string* Attributes::find(std::string_view name)
{
    for (std::size_t i = 0; i < m_asked.size(); ++i) {
        if (const auto& [key, value] = m_element.attributes[i]; key == name) {
            m_asked[i] = true;
            // An empty attribute is marked as well, so finish() accepts it although the readers
            // take it as absent.
            return value.empty() ? nullptr : &value;
        }
    }
    return nullptr;
}

} // namespace quarn
