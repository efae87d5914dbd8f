#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// Rich text. Every plain string joined to it is escaped, so another player's words can add neither tags nor links.
///
/// The tags are body, p, span (class), font (color, size), b, i, u, br and a (href="event:..."); others are dropped.
/// A link made by `link` keeps its target beside the source, where its tag has none.
class Markup {
public:
    /// The target of a link made by `link`, and where in the source its tag begins.
    struct Target {
        std::size_t offset = 0;
        std::shared_ptr<const std::string> text;
    };

    Markup() = default;
    /// Shows the text exactly as it is.
    explicit Markup(std::string_view plain);

    /// For markup that the client wrote itself, language texts and the server's own reports.
    static Markup trusted(std::string_view source);
    /// Shows `content`; a tap sends `TextEvent::LINK` with `target`. The target stays out of the source, so that
    /// however long it is, it costs no parsing.
    static Markup link(std::string_view target, const Markup& content);
    /// The same with a target that is shared rather than copied; null stands for an empty one.
    static Markup link(std::shared_ptr<const std::string> target, const Markup& content);
    /// `content` in the style sheet's rule ".styleClass".
    static Markup span(std::string_view styleClass, const Markup& content);

    const std::string& source() const { return m_source; }
    /// In the order of their tags.
    const std::vector<Target>& targets() const { return m_targets; }

    Markup& operator+=(const Markup& other);
    Markup& operator+=(std::string_view plain) { return *this += Markup(plain); }
    friend Markup operator+(Markup left, const Markup& right) { return left += right; }
    friend Markup operator+(Markup left, std::string_view plain) { return left += plain; }
    friend Markup operator+(std::string_view plain, const Markup& right) { return Markup(plain) += right; }

    bool operator==(const Markup& other) const;

private:
    std::string m_source;
    std::vector<Target> m_targets;
};

} // namespace quarn
