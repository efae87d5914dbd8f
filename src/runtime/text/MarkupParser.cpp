/*
 * Turns markup into styled characters in one pass from front to back. Text up to the next tag is
 * unescaped and emitted in the style of the innermost scope; an opening tag pushes a scope that
 * starts as a copy of the one around it, and a closing tag pops back to its match. The bottom
 * scope has no tag and is never popped, so there is always a style to emit with. Targets kept
 * beside the source are found by the byte offset of their tag.
 */
#include "runtime/text/MarkupParser.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Color.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::size_t MaxDepth = 64;
constexpr std::size_t MaxLinkBytes = 1024;
constexpr auto npos = std::string_view::npos;

/// The character that a reference such as "lt" or "#x4E2D" stands for, or 0.
char32_t referenced(std::string_view name)
{
    static const std::map<std::string_view, char32_t> named{{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                            {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    if (const auto found = named.find(name); found != named.end())
        return found->second;
    // The added 0 turns #x4E2D into 0x4E2D and #39 into 039, so one number parser reads both
    // forms. A negative number becomes 0, which the caller takes for no reference.
    return name.starts_with('#') ? std::max(toInt(parseNumber(concat('0', name.substr(1)))), 0) : 0;
}

// A reference must end within 12 bytes of its ampersand, which bounds the search for each one;
// what is not recognised stays as it stands. For &lt; the semicolon is at 3, the name is the 2
// bytes between, and the loop goes on after the semicolon. The result is not read again, so
// &amp;lt; gives the text &lt; and no bracket.
std::string unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = text[i] == '&' ? text.substr(i, 12).find(';') : npos;
        if (const char32_t code = length == npos ? 0 : referenced(text.substr(i + 1, length - 1))) {
            result += encodeUtf8({&code, 1});
            i += length;
        } else {
            result += text[i];
        }
    }
    return result;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string, std::less<>> attributes;
};

class Parser {
public:
    Parser(const Markup& markup, const StyleSheet& sheet)
        : m_rest(markup.source())
        , m_markup(markup)
        , m_sheet(sheet)
    {}

    StyledText parse()
    {
        while (!m_rest.empty()) {
            if (!atTag())
                emit(decodeUtf8(unescaped(take(m_rest.find('<', 1)))));
            else if (const std::size_t offset = position(); const auto tag = readTag())
                tag->closing ? close(tag->name) : open(*tag, offset);
        }
        // Moves the result out, so a parser serves for one call.
        return std::move(m_text);
    }

private:
    struct Scope {
        std::string tag;
        TextFormat format;
        std::shared_ptr<const std::string> link;
    };

    /// Where the rest begins in the source.
    std::size_t position() const { return m_markup.source().size() - m_rest.size(); }

    // Cuts the first bytes off the rest. A search that found nothing passes npos, which takes
    // everything.
    std::string_view take(std::size_t count)
    {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool skip(char c) { return m_rest.starts_with(c) && !take(1).empty(); }

    // Needs a rest that is not empty. A bracket that is the very last character counts as a tag,
    // so it is hidden like any tag without an end. Setting bit 0x20 folds capital letters onto
    // small ones.
    bool atTag() const
    {
        const char next = m_rest.size() > 1 ? m_rest[1] : '/';
        return m_rest.front() == '<' && (next == '/' || next == '!' || ((next | 0x20) >= 'a' && (next | 0x20) <= 'z'));
    }

    // Null if the source ends before the tag does; the rest is used up by then, which ends the
    // parse loop too.
    std::optional<Tag> readTag()
    {
        Tag tag;
        skip('<');
        tag.closing = skip('/');
        tag.name = toLower(take(m_rest.find_first_of(" \t\r\n/>")));
        while (true) {
            // Skipping slashes as well as blanks lets a tag that closes itself read like a plain
            // opening one.
            take(m_rest.find_first_not_of(" \t\r\n/"));
            if (m_rest.empty())
                return std::nullopt;
            if (skip('>'))
                return tag;
            // Each round makes progress: if the name is empty, the next character can only be the
            // equals sign, which is skipped below. An attribute without a value is dropped, and of
            // two with the same name the later one counts.
            const std::string name = toLower(take(m_rest.find_first_of(" \t\r\n=>")));
            take(m_rest.find_first_not_of(Blanks));
            if (skip('='))
                tag.attributes[name] = unescaped(readValue());
        }
    }

    // Inside quotes a closing bracket does not end the tag. If the end quote is missing, the value
    // takes the rest of the source, and readTag then gives up the tag.
    std::string_view readValue()
    {
        take(m_rest.find_first_not_of(Blanks));
        for (const char quote : {'"', '\''}) {
            if (skip(quote)) {
                const std::string_view value = take(m_rest.find(quote));
                skip(quote);
                return value;
            }
        }
        return take(m_rest.find_first_of(" \t\r\n>"));
    }

    void emit(std::u32string_view characters)
    {
        m_text.append(characters, m_scopes.back().format, m_scopes.back().link);
    }

    /// `offset` is where the tag begins in the source.
    void open(const Tag& tag, std::size_t offset)
    {
        if (tag.name == "br")
            return emit(U"\n");
        // The bottom scope is counted too, so 64 tags can be open at once. Text within deeper ones
        // keeps the style of the last scope that was opened.
        if (m_scopes.size() > MaxDepth)
            return;

        const auto attribute = [&](std::string_view name) {
            const auto found = tag.attributes.find(name);
            return found == tag.attributes.end() ? std::string() : found->second;
        };
        // The copy passes on the link as well as the format, so a tag within a link stays part of
        // it.
        Scope scope = m_scopes.back();
        scope.tag = tag.name;
        // The tag's rule comes first and the class's is laid over it; the tag's own effect below
        // wins over both.
        for (const std::string& selector : {tag.name, "." + attribute("class")}) {
            if (const auto rule = m_sheet.find(selector); rule != m_sheet.end())
                scope.format = scope.format.with(rule->second);
        }

        if (tag.name == "b")
            scope.format.bold = true;
        else if (tag.name == "i")
            scope.format.italic = true;
        else if (tag.name == "u")
            scope.format.underline = true;
        else if (tag.name == "font")
            applyFont(scope.format, attribute("color"), attribute("size"));
        else if (auto link = tag.name == "a" ? linkOf(attribute("href"), offset) : nullptr)
            scope.link = std::move(link);
        // Unknown tags get a scope as well, so their class counts and their closing tag finds its
        // match.
        m_scopes.push_back(std::move(scope));
    }

    // A target kept beside the source goes before the href and is shared, not cut. The offset must
    // match exactly, or a tag without a target of its own would get that of the next link.
    std::shared_ptr<const std::string> linkOf(std::string_view href, std::size_t offset)
    {
        const std::vector<Markup::Target>& kept = m_markup.targets();
        const auto target = std::ranges::lower_bound(kept, offset, {}, &Markup::Target::offset);
        if (target != kept.end() && target->offset == offset)
            return target->text;
        // The prefix is six bytes long; what follows it is cut to MaxLinkBytes.
        if (href.starts_with("event:"))
            return std::make_shared<const std::string>(href.substr(6, MaxLinkBytes));
        return nullptr;
    }

    static void applyFont(TextFormat& format, std::string_view color, std::string_view size)
    {
        if (const auto parsed = Color::parse(color))
            format.color = parsed->rgb;
        // Zero, negative sizes and NaN all fail this test and leave the inherited size; 200
        // becomes 96 and 3 becomes 8.
        if (const double pixels = parseNumber(size); pixels > 0)
            format.size = std::clamp(pixels, 8.0, 96.0);
    }

    void close(const std::string& name)
    {
        // Emitted before the scope goes, so the break has the paragraph's own style.
        if (name == "p" || name == "br")
            emit(U"\n");
        // Looks from the innermost scope outwards and stops short of the bottom one. Whatever was
        // opened inside the match closes with it: if an i is still open within a b, closing the b
        // ends both. Without a match no scope is closed.
        const auto scope =
            std::find_if(m_scopes.rbegin(), m_scopes.rend() - 1, [&](const Scope& s) { return s.tag == name; });
        if (scope != m_scopes.rend() - 1)
            m_scopes.erase(scope.base() - 1, m_scopes.end());
    }

    // A view into the source of m_markup, so the markup must outlive the parser.
    std::string_view m_rest;
    const Markup& m_markup;
    const StyleSheet& m_sheet;
    std::vector<Scope> m_scopes{Scope{}};
    StyledText m_text;
};

} // namespace

StyledText parseMarkup(const Markup& markup, const StyleSheet& sheet)
{
    return Parser(markup, sheet).parse();
}

} // namespace quarn
