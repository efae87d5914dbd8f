/*
 * Shows styled text in a box, shrinking or cutting what does not fit. Setters change content,
 * format or size and drop the layouts and the drawn image, which are made again when next needed.
 * The full layout has the format's own size; a fitted one is made only if the full one overflows.
 * An input field has an editor and shows the full layout, scrolled instead of shrunk. Markup is
 * kept beside the parsed content, so that a new style sheet can be applied to it.
 */
#include "runtime/text/TextField.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Canvas.h"
#include "runtime/display/RasterCache.h"
#include "runtime/display/Stage.h"
#include "runtime/text/MarkupParser.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

// The base over which other formats are laid. The size has to be set, since fitText reads it
// without a check.
constexpr TextFormat DefaultFormat{24, 0xFFFFFF, false, false, false, TextAlign::Left, 0, 0};

/// Text that does not fit shrinks, but not below this size nor to less than this share.
constexpr double SmallestSize = 16;
constexpr double SmallestZoom = 0.7;

/// A line has some air above and below its characters, so it may stand out of its box by this much.
constexpr double VerticalSlack = 4;

// Multiline text wraps at the width, so its height decides; for a single line only the width
// counts.
bool fits(const TextLayout& layout, Point box, bool multiline)
{
    return multiline ? layout.height() <= box.y + VerticalSlack : layout.width() <= box.x + 0.5;
}

/// The text without the line breaks at its end, which take no room.
StyledText withoutLastBreaks(const StyledText& text)
{
    StyledText trimmed;
    // If there are only breaks or nothing at all, the search gives npos, and adding 1 wraps it to
    // 0, which makes an empty slice.
    trimmed.appendSlice(text, 0, text.characters.find_last_not_of(U"\r\n") + 1);
    return trimmed;
}

} // namespace

TextField::TextField(double width, double height)
    : m_size{width, height}
    , m_format(DefaultFormat)
{}

TextField::~TextField()
{
    RasterCache::forget(contentStamp());
}

std::string TextField::text() const
{
    return encodeUtf8(m_content.characters);
}

void TextField::setText(std::string_view text)
{
    // Otherwise htmlText would still return the old markup, and a new style sheet would bring its
    // text back.
    m_markup.reset();
    setContent(StyledText::plain(decodeUtf8(text)));
}

void TextField::setNumber(double number)
{
    setText(toText(number));
}

void TextField::appendText(std::string_view text)
{
    // Markup and content both grow, so that they keep showing the same words; the markup escapes
    // the text. Nothing is parsed again, so formats set on the present content stay.
    if (m_markup)
        *m_markup += text;
    StyledText longer = m_content;
    longer.append(decodeUtf8(text));
    setContent(std::move(longer));
}

int TextField::length() const
{
    return static_cast<int>(m_content.characters.size());
}

Markup TextField::htmlText() const
{
    return m_markup ? *m_markup : Markup(text());
}

void TextField::setHtmlText(const Markup& markup)
{
    m_markup = markup;
    setContent(parseMarkup(markup, m_styleSheet));
}

void TextField::setStyleSheet(StyleSheet sheet)
{
    m_styleSheet = std::move(sheet);
    if (m_markup)
        setContent(parseMarkup(*m_markup, m_styleSheet));
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    const TextFormat merged = m_format.with(format);
    // Only a real change costs a new layout.
    if (std::exchange(m_format, merged) != merged)
        invalidateLayout();
}

// A negative end means the end of the text, and an end before the beginning gives an empty
// stretch. The text is rebuilt from three slices, with the format laid over the middle one. The
// kept markup does not learn of this, so a later style sheet parses it without these formats.
void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    const int first = std::clamp(begin, 0, length());
    const int last = end < 0 ? length() : std::clamp(end, first, length());
    StyledText styled;
    styled.appendSlice(m_content, 0, first);
    styled.appendSlice(m_content, first, last, format);
    styled.appendSlice(m_content, last, length());
    setContent(std::move(styled));
}

TextFormat TextField::getTextFormat(int index) const
{
    const StyledText::Run* run = m_content.runAt(std::max(index, 0));
    // Past the last character, or in an empty text, the field's own format applies.
    return run ? m_format.with(run->format) : m_format;
}

void TextField::setWidth(double width)
{
    // Infinite values and NaN are ignored, and negative ones become 0. Lines wrap at the width, so
    // both layouts have to go.
    if (std::isfinite(width) && std::exchange(m_size.x, std::max(width, 0.0)) != width)
        invalidateLayout();
}

void TextField::setHeight(double height)
{
    if (std::isfinite(height) && std::exchange(m_size.y, std::max(height, 0.0)) != height) {
        // The full layout does not depend on the height, only the choice of size and cut does.
        m_fittedLayout.reset();
        redraw();
    }
}

double TextField::textWidth() const
{
    return fullLayout().width();
}

double TextField::textHeight() const
{
    // An empty text counts as 0, whatever height its layout has.
    return length() == 0 ? 0 : std::ceil(fullLayout().height());
}

bool TextField::isTruncated() const
{
    // Must be asked first: this call may run fitText, which sets the ellipsis flag read below.
    const TextLayout& shown = shownLayout();
    if (m_editor || length() == 0)
        return false;
    // The flag may be left from an earlier fit, so it counts only while the fitted layout is the
    // one shown. The second test finds text that stands out of the box in height.
    return (&shown == m_fittedLayout.get() && m_hasEllipsis) || shown.height() > m_size.y + 2 * VerticalSlack;
}

void TextField::setMultiline(bool multiline)
{
    if (std::exchange(m_multiline, multiline) != multiline)
        invalidateLayout();
}

void TextField::setVerticalAlign(VerticalAlign align)
{
    m_verticalAlign = align;
    redraw();
}

void TextField::setInput(bool input)
{
    if (input == isInput())
        return;
    // Focus is given up before the editor is exchanged, so the stage does not stay focused on a
    // field whose editor is gone.
    if (Stage::instance().focus() == this)
        Stage::instance().setFocus(nullptr);
    m_editor = input ? make<TextEditor>(*this) : nullptr;
    // With an editor the full layout is made from a different text, so the old one no longer
    // holds.
    invalidateLayout();
}

void TextField::setSelection(int anchor, int caret)
{
    // Clamped while still signed, since a negative number would turn into a huge index.
    if (m_editor)
        m_editor->select(std::clamp(anchor, 0, length()), std::clamp(caret, 0, length()));
}

std::optional<std::string> TextField::linkAt(Point local) const
{
    const std::shared_ptr<const std::string>& link = linkTargetAt(local);
    return link ? std::optional(*link) : std::nullopt;
}

bool TextField::hasLinkAt(Point local) const
{
    return linkTargetAt(local) != nullptr;
}

// Returns a reference, so that asking for a link copies no long target. It points into the
// content's runs and holds only until the content changes.
const std::shared_ptr<const std::string>& TextField::linkTargetAt(Point local) const
{
    static const std::shared_ptr<const std::string> none;
    const Point origin = textOrigin();
    const auto index = shownLayout().characterAt({local.x - origin.x, local.y - origin.y});
    // Trimmed or cut text begins just like the content, so an index into the layout holds for the
    // content too.
    const StyledText::Run* run = index ? m_content.runAt(*index) : nullptr;
    return run ? run->link : none;
}

Rect TextField::characterBounds(int index) const
{
    const Point origin = textOrigin();
    return shownLayout().characterBox(std::max(index, 0)).translated(origin.x, origin.y);
}

Rect TextField::inkBounds() const
{
    if (length() == 0 && !m_editor)
        return {};
    const Point origin = textOrigin();
    // Characters may stand out of the box, but only the part within it counts.
    return shownLayout().inkBox().translated(origin.x, origin.y).intersected(contentBounds());
}

DisplayObject::Pick TextField::pickContent(Point local)
{
    if (!contentBounds().contains(local))
        return {};
    const PointerTypes& types = PointerEvent::types();
    // A field without editor, tap or press listener and link still reports the hit, but names no
    // object for it.
    const bool wantsInput = m_editor || hasEventListener(types.tap) || hasEventListener(types.press)
                            || std::ranges::any_of(m_content.runs, [](const auto& run) { return run.link != nullptr; });
    return {true, wantsInput && isMouseEnabled() ? this : nullptr};
}

void TextField::stageChanged()
{
    if (isOnStage())
        return;
    if (Stage::instance().focus() == this)
        Stage::instance().setFocus(nullptr);
    // Screens live for the whole run; their shaped and drawn text need not.
    m_fullLayout.reset();
    m_fittedLayout.reset();
    RasterCache::forget(contentStamp());
}

void TextField::paint(Canvas& canvas, const DrawState& state) const
{
    // An empty input field is painted nonetheless, for its caret.
    if (length() == 0 && !m_editor)
        return;
    canvas.drawCached(contentStamp(), contentBounds(), state, [&](cairo_t* cairo, Point) {
        cairo_scale(cairo, state.scale().x, state.scale().y);
        // Drawn first, so that the marks lie under the text, and before the translation, since
        // they add the origin themselves.
        if (m_editor)
            m_editor->drawMarks(cairo);
        const Point origin = textOrigin();
        cairo_translate(cairo, origin.x, origin.y);
        shownLayout().draw(cairo);
    });
}

// The setters for text, markup, style sheet and stretch formats all end here. Equal content
// returns early, so setting the same text again costs no layout.
void TextField::setContent(StyledText content)
{
    if (content == m_content)
        return;
    // Taken before the move; the editor needs it to see whether its caret stood at the end.
    const std::size_t oldLength = m_content.characters.size();
    m_content = std::move(content);
    if (m_editor)
        m_editor->textReplaced(oldLength);
    invalidateLayout();
}

void TextField::invalidateLayout()
{
    m_fullLayout.reset();
    m_fittedLayout.reset();
    redraw();
}

// Drops the drawn image but keeps the layouts, which is enough for a blinking or moved caret.
void TextField::redraw()
{
    RasterCache::forget(contentStamp());
    contentChanged();
}

// The reference holds until the next invalidation. Breaks at the end are left out only without an
// editor, since a caret must be able to stand on an empty last line.
const TextLayout& TextField::fullLayout() const
{
    if (!m_fullLayout) {
        m_fullLayout = std::make_unique<TextLayout>(m_editor ? m_editor->shownText() : withoutLastBreaks(m_content),
                                                    TextLayout::Options{m_format, m_size.x, m_multiline});
    }
    return *m_fullLayout;
}

const TextLayout& TextField::shownLayout() const
{
    if (m_editor || fits(fullLayout(), m_size, m_multiline))
        return fullLayout();
    if (!m_fittedLayout)
        fitText();
    // Set in any case, since fitText makes at least one layout on each of its ways out.
    return *m_fittedLayout;
}

// Tries smaller sizes first; if none fits, it returns to the full size and cuts the text with an
// ellipsis. It is called only when the full layout overflows.
void TextField::fitText() const
{
    const double size = *m_format.size;
    // Size 24 may shrink to 17 and size 20 to 16, while 12 is below the limit already and is not
    // shrunk at all.
    const double smallest = std::min(size, std::max(SmallestSize, std::ceil(size * SmallestZoom)));
    // Stores each try even if it does not fit, so the last one stays as the result.
    const auto layOut = [&](const StyledText& text, double shownSize) {
        m_fittedLayout =
            std::make_unique<TextLayout>(text, TextLayout::Options{m_format, m_size.x, m_multiline, shownSize / size});
        return fits(*m_fittedLayout, m_size, m_multiline);
    };
    const StyledText text = withoutLastBreaks(m_content);
    // The full layout overflows, so the dividend is above zero; a box without extent gives
    // infinity, which skips the smaller sizes.
    const double excess = m_multiline ? fullLayout().height() / m_size.y : fullLayout().width() / m_size.x;

    m_hasEllipsis = false;
    constexpr double HopelessExcess = 3;
    // A line is as wide as its type is large, so no size above the one that this predicts needs a try; one more makes
    // up for rounding. Each try shapes the whole text again.
    const double largest = m_multiline ? size - 1 : std::min(size - 1, std::ceil(size / excess) + 1);
    // A line of size 24 that is 300 wide in a box of 250 has an excess of 1.2, so the tries start
    // at 21 and end at 17. Wrapped text has no such simple relation and starts one below its size.
    // At three times the room or more, no size is tried.
    for (double shown = largest; excess < HopelessExcess && shown >= smallest; --shown) {
        if (layOut(text, shown))
            return;
    }

    // Since it is cut anyway, it may as well stay readable.
    m_hasEllipsis = true;
    std::size_t kept = m_multiline ? fullLayout().charactersWithin(m_size.y + VerticalSlack) : [&] {
        // The cut line with its ellipsis must fit, so the first try leaves room for it.
        const std::size_t within = fullLayout().caretAt({m_size.x, 0});
        // The ellipsis is measured in the style of the last character that would be visible, since
        // its width depends on that.
        const StyledText::Run* last = within > 0 ? text.runAt(within - 1) : nullptr;
        StyledText ellipsis;
        ellipsis.append(U"…", last ? TextFormat(last->format) : TextFormat{});
        const double room = m_size.x - TextLayout(ellipsis, {m_format, m_size.x}).width();
        return std::min(within, fullLayout().caretAt({room, 0}));
    }();
    constexpr int MostAttempts = 6;
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        StyledText cut;
        cut.appendSlice(text, 0, kept);
        cut.append(U"…", cut.runs.empty() ? TextFormat{} : TextFormat(cut.runs.back().format));
        // Each round drops one more character: from an estimate of 12 it tries 12 down to 7. The
        // test for 0 ends the loop before the count could wrap, and after the last attempt the cut
        // stays even if it is still too large.
        if (layOut(cut, size) || kept-- == 0)
            return;
    }
}

Point TextField::textOrigin() const
{
    const double spare = m_size.y - shownLayout().height();
    // The comparison yields 1 for Bottom and 0 for Top.
    const double share = m_verticalAlign == VerticalAlign::Middle ? 0.5 : m_verticalAlign == VerticalAlign::Bottom;
    const Point scroll = m_editor ? m_editor->scroll() : Point{};
    // Multiline text taller than its box starts at the top, while a single line may stand out on
    // both sides: 30 high in a box of 24, centred, it starts at -3. Only the alignment is rounded;
    // the scroll is subtracted afterwards.
    return {-scroll.x, roundHalfUp((m_multiline ? std::max(spare, 0.0) : spare) * share) - scroll.y};
}

} // namespace quarn
