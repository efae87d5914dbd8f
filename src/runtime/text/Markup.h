#pragma once

#include <string>
#include <string_view>

namespace quarn {

/// Rich text. Every plain string joined to it is escaped, so another player's words can add neither tags nor links.
///
/// The tags are body, p, span (class), font (color, size), b, i, u, br and a (href="event:..."); others are dropped.
class Markup {
public:
    Markup() = default;
    /// Shows the text exactly as it is.
    explicit Markup(std::string_view plain);

    /// For markup that the client wrote itself, language texts and the server's own reports.
    static Markup trusted(std::string_view source);
    /// Shows `content`; a tap sends `TextEvent::LINK` with `target`.
    static Markup link(std::string_view target, const Markup& content);
    /// `content` in the style sheet's rule ".styleClass".
    static Markup span(std::string_view styleClass, const Markup& content);

    const std::string& source() const { return m_source; }

    Markup& operator+=(const Markup& other);
    Markup& operator+=(std::string_view plain) { return *this += Markup(plain); }
    friend Markup operator+(Markup left, const Markup& right) { return left += right; }
    friend Markup operator+(Markup left, std::string_view plain) { return left += plain; }
    friend Markup operator+(std::string_view plain, const Markup& right) { return Markup(plain) += right; }

    bool operator==(const Markup&) const = default;

private:
    std::string m_source;
};

} // namespace quarn
