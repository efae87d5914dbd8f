#include "runtime/text/Markup.h"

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
    return trusted("<a href=\"event:") + target + trusted("\">") + content + trusted("</a>");
}

Markup Markup::span(std::string_view styleClass, const Markup& content)
{
    return trusted("<span class='") + styleClass + trusted("'>") + content + trusted("</span>");
}

Markup& Markup::operator+=(const Markup& other)
{
    m_source += other.m_source;
    return *this;
}

} // namespace quarn
