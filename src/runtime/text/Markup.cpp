/*
 * Builds rich text as a source string with a list of link targets beside it. Plain text comes in
 * through the constructor, which escapes the characters that mean something in markup, while a
 * trusted source is taken as it stands; links and spans are joined from such pieces. Joining only
 * appends and shifts the new targets by the length so far, so they stay in ascending order, which
 * the parser's binary search needs.
 */
#include "runtime/text/Markup.h"

#include <algorithm>

namespace quarn {

Markup::Markup(std::string_view plain)
{
    for (const char c : plain) {
        switch (c) {
        case '<':
            m_source += "&lt;";
            break;
        case '>':
            m_source += "&gt;";
            break;
        case '&':
            m_source += "&amp;";
            break;
        case '"':
            m_source += "&quot;";
            break;
        case '\'':
            m_source += "&#39;";
            break;
        default:
            m_source += c;
        }
    }
}

Markup Markup::trusted(std::string_view source)
{
    Markup markup;
    markup.m_source = source;
    return markup;
}

Markup Markup::link(std::string_view target, const Markup& content)
{
    return link(std::make_shared<const std::string>(target), content);
}

Markup Markup::link(std::shared_ptr<const std::string> target, const Markup& content)
{
    Markup link = trusted("<a>");
    // The tag begins at offset 0. Null becomes an empty string, since the comparison dereferences
    // the targets.
    link.m_targets.push_back({0, target ? std::move(target) : std::make_shared<const std::string>()});
    return link += content + trusted("</a>");
}

Markup Markup::span(std::string_view styleClass, const Markup& content)
{
    return trusted("<span class='") + styleClass + trusted("'>") + content + trusted("</span>");
}

Markup& Markup::operator+=(const Markup& other)
{
    // By index, since `other` may be this markup itself.
    const std::size_t count = other.m_targets.size();
    for (std::size_t index = 0; index < count; ++index) {
        Target target = other.m_targets[index];
        // Must come before the source grows: joined to 10 bytes, a tag at 0 moves to 10.
        target.offset += m_source.size();
        m_targets.push_back(std::move(target));
    }
    m_source += other.m_source;
    return *this;
}

bool Markup::operator==(const Markup& other) const
{
    return m_source == other.m_source
           && std::ranges::equal(m_targets, other.m_targets, [](const Target& left, const Target& right) {
                  return left.offset == right.offset && (left.text == right.text || *left.text == *right.text);
              });
}

} // namespace quarn
