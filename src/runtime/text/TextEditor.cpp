/*
 * Handles the keys, the typing, the selection and the input method of one text field. The field
 * owns the text; the editor holds two indices into it, anchor and caret, which may stand in either
 * order. Edits build a whole new text and hand it to the field, which calls back to keep the
 * indices in range before the editor sets the final caret and the change is reported. An
 * unfinished composition lives only here and is merged into the layout at the caret, so meanwhile
 * layout indices past the caret are not those of the field's text.
 */
#include "runtime/text/TextEditor.h"

#include "runtime/core/Strings.h"
#include "runtime/display/Canvas.h"
#include "runtime/text/Clipboard.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"

#include <cairo.h>

#include <algorithm>

namespace quarn {

namespace {

constexpr double BlinkPeriod = 530;
constexpr double CaretWidth = 2;
constexpr Color CaretColor{0x84F6FF};
constexpr Color SelectionColor{0x3389D1, 0.7};

// The list holds single characters and ranges: in "a-z0" the first step covers a to z and the
// second only 0. A hyphen at the start or the end stands for itself, and an empty list allows
// everything.
bool isAllowed(char32_t character, std::u32string_view allowed)
{
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        const char32_t first = allowed[i];
        if (i + 2 < allowed.size() && allowed[i + 1] == '-')
            i += 2;
        if (character >= first && character <= allowed[i])
            return true;
    }
    return allowed.empty();
}

void fill(cairo_t* cairo, const Rect& box, Color color)
{
    setSourceColor(cairo, color);
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_fill(cairo);
}

/// The least change of `offset` that shows the stretch from `begin` to `end` and wastes no room after the content.
double scrolledTo(double offset, double begin, double end, double window, double content)
{
    // With a window of 100, content of 300 and offset 0, a stretch from 150 to 170 gives 70. If
    // the stretch is larger than the window, its beginning wins. Content smaller than the window
    // gives 0.
    offset = std::min(std::max(offset, end - window), begin);
    return std::max(std::min(offset, content - window), 0.0);
}

} // namespace

TextEditor::TextEditor(TextField& field)
    : m_field(field)
    , m_anchor(field.length())
    , m_caret(field.length())
    , m_blinker(BlinkPeriod, {this, &TextEditor::blink})
{}

// The flag is set first, since select restarts the blinker only with focus. Any change of focus
// drops an unfinished composition and collapses the selection to the caret.
void TextEditor::setFocused(bool focused)
{
    m_focused = focused;
    m_blinker.reset();
    setComposition("", 0);
    select(m_caret, m_caret);
}

void TextEditor::select(std::size_t anchor, std::size_t caret)
{
    m_anchor = std::min(anchor, characters().size());
    m_caret = std::min(caret, characters().size());
    if (m_focused)
        m_blinker.restart();
    m_field.redraw();
}

void TextEditor::placeCaret(Point local, bool extend)
{
    // The layout now includes the composition, so an index found in it could not serve as a caret
    // in the field's text.
    if (isComposing())
        return;
    const Point origin = m_field.textOrigin();
    const std::size_t caret = m_field.fullLayout().caretAt({local.x - origin.x, local.y - origin.y});
    select(extend ? m_anchor : caret, caret);
}

void TextEditor::handleKey(Key key, Modifiers modifiers)
{
    const auto [begin, end] = selection();
    switch (key) {
    case Key::Back:
        break;
    case Key::Enter:
        type("\n");
        break;
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected and then removed: at caret
        // 5, Backspace puts the anchor at 4. At the edge of the text both stay equal and nothing
        // is replaced.
        if (begin == end)
            m_anchor = caretAfter(key == Key::Delete ? Key::Right : Key::Left);
        replaceSelection({});
        break;
    case Key::SelectAll:
        select(0, characters().size());
        break;
    case Key::Copy:
    case Key::Cut:
        // An empty selection leaves the clipboard as it was.
        if (begin != end)
            Clipboard::setText(encodeUtf8(characters().substr(begin, end - begin)));
        if (key == Key::Cut)
            replaceSelection({});
        break;
    case Key::Paste:
        // Pasted text passes the same filter and limit as typed text.
        type(Clipboard::text());
        break;
    default: {
        // Left or Right without Shift goes to that end of the selection instead of moving by one:
        // with 2 to 6 selected, Left gives 2 and Right gives 6.
        const bool collapses = begin != end && !modifiers.shift && (key == Key::Left || key == Key::Right);
        const std::size_t caret = !collapses ? caretAfter(key) : key == Key::Left ? begin : end;
        select(modifiers.shift ? m_anchor : caret, caret);
    }
    }
}

void TextEditor::type(std::string_view text)
{
    // Otherwise the unfinished text would still be shown next to what is typed.
    setComposition("", 0);
    const std::u32string allowed = decodeUtf8(m_field.restriction());
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, [&](char32_t character) {
        // Of the control characters only the line break can pass, and only in a multiline field;
        // if the field has a restriction, that must allow it as well.
        const bool isControl = character < ' ' && !(character == '\n' && m_field.isMultiline());
        return isControl || !isAllowed(character, allowed);
    });

    // What could not be shown is not taken, so that nobody sends a text that they have not seen.
    const auto [begin, end] = selection();
    const std::size_t capacity = TextLayout::capacity(m_field.isMultiline());
    // With a capacity of 100 and 98 characters, 3 of them selected, 5 may come in. The inner
    // minimum keeps the subtraction from wrapping when the text is already longer than the
    // capacity.
    typed = typed.substr(0, capacity - std::min(characters().size() - (end - begin), capacity));
    // If nothing is left to insert, the selected text stays instead of being deleted.
    if (!typed.empty())
        replaceSelection(typed);
}

// The caret counts characters within the composition and is held between 0 and its length. The
// field's text stays as it is and no change is reported, but the layout contains the composition
// and must be built again.
void TextEditor::setComposition(std::string_view text, int caret)
{
    m_composition = decodeUtf8(text);
    m_compositionCaret = std::min<std::size_t>(std::max(caret, 0), m_composition.size());
    m_field.invalidateLayout();
}

Rect TextEditor::caretBox() const
{
    Rect box = m_field.characterBounds(static_cast<int>(m_caret + m_compositionCaret));
    // Keeps the caret visible at the right edge: in a field 200 wide, one at 200 is drawn at 198.
    box.x = std::min(box.x, m_field.m_size.x - CaretWidth);
    box.width = CaretWidth;
    return box;
}

// Called by the field once its new content is in place. A caret at the old end moves to the new
// end, while another keeps its index as far as the text reaches: when 5 characters become 8, caret
// 5 goes to 8 and caret 3 stays. The selection collapses.
void TextEditor::textReplaced(std::size_t oldLength)
{
    const std::size_t length = characters().size();
    m_anchor = m_caret = m_caret == oldLength ? length : std::min(m_caret, length);
}

StyledText TextEditor::shownText() const
{
    StyledText text;
    text.appendSlice(m_field.m_content, 0, m_caret);
    text.append(m_composition, {.underline = true});
    text.appendSlice(m_field.m_content, m_caret, characters().size());
    return text;
}

// The last offset is remembered, so the text moves only when the caret would leave the box.
// Without focus the text goes back to its beginning.
Point TextEditor::scroll() const
{
    if (!m_focused)
        return m_scroll = {};
    const TextLayout& layout = m_field.fullLayout();
    const Rect caret = layout.characterBox(m_caret + m_compositionCaret);
    if (m_field.isMultiline())
        m_scroll.y = scrolledTo(m_scroll.y, caret.y, caret.bottom(), m_field.m_size.y, layout.height());
    else
        m_scroll.x = scrolledTo(m_scroll.x, caret.x, caret.x, m_field.m_size.x, layout.width());
    return m_scroll;
}

void TextEditor::drawMarks(cairo_t* cairo) const
{
    if (!m_focused)
        return;
    const auto [begin, end] = selection();
    const Point origin = m_field.textOrigin();
    // While composing, the range is empty, since the indices of the selection do not fit a layout
    // with the composition in it.
    for (const Rect& box : m_field.fullLayout().lineBoxes(begin, isComposing() ? begin : end))
        fill(cairo, box.translated(origin.x, origin.y), SelectionColor);
    // The caret shows on even counts and hides on odd ones.
    if (m_blinker.currentCount() % 2 == 0)
        fill(cairo, caretBox(), CaretColor);
}

const std::u32string& TextEditor::characters() const
{
    return m_field.m_content.characters;
}

// Only computes the new index. Up and Down aim half a line above or below the caret's box and let
// the layout find the nearest position, while Home and the default aim beyond the left and right
// ends of the line.
std::size_t TextEditor::caretAfter(Key key) const
{
    const TextLayout& layout = m_field.fullLayout();
    const Rect box = layout.characterBox(m_caret);
    switch (key) {
    case Key::Left:
        return m_caret - (m_caret > 0);
    case Key::Right:
        return m_caret + (m_caret < characters().size());
    case Key::Up:
        return layout.caretAt({box.x, box.y - box.height / 2});
    case Key::Down:
        return layout.caretAt({box.x, box.bottom() + box.height / 2});
    case Key::Home:
        return layout.caretAt({-1, box.y});
    default:
        return layout.caretAt({std::max(layout.width(), m_field.m_size.x), box.y});
    }
}

// With nothing to remove and nothing to insert it returns early, so no change is reported. The
// field takes the result as plain text, so formats on single stretches do not outlast an edit.
void TextEditor::replaceSelection(std::u32string_view replacement)
{
    const auto [begin, end] = selection();
    if (begin == end && replacement.empty())
        return;
    std::u32string edited = characters();
    edited.replace(begin, end - begin, replacement);
    m_field.setText(encodeUtf8(edited));
    // Must follow setText, which has already moved the caret by the rule in textReplaced. The
    // event comes last, so a listener sees text and caret in agreement.
    select(begin + replacement.size(), begin + replacement.size());
    Event event(Event::CHANGE, true);
    m_field.deliver(event);
}

void TextEditor::blink()
{
    m_field.redraw();
}

} // namespace quarn
