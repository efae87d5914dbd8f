#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/Surface.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/StyledText.h"
#include "runtime/time/IntervalTimer.h"

#include <algorithm>

namespace quarn {

class TextField;

/// The caret, the selection and the input method's composition of one input field, which owns it.
/// Each edit makes the field send `Event::CHANGE`.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field);

    void setFocused(bool focused);
    std::size_t caret() const { return m_caret; }
    void select(std::size_t anchor, std::size_t caret);
    void placeCaret(Point local, bool extend);

    void handleKey(Key key, Modifiers modifiers);
    /// Replaces the selection with those characters that the field allows.
    void type(std::string_view text);

    void setComposition(std::string_view text, int caret);
    bool isComposing() const { return !m_composition.empty(); }

    /// In the field's coordinates; the host puts the input method's candidate window there.
    Rect caretBox() const;

private:
    friend class TextField;

    void textReplaced(std::size_t oldLength);
    /// The field's text with the composition in place.
    StyledText shownText() const;
    /// How far the text is moved to keep the caret in the box.
    Point scroll() const;
    void drawMarks(cairo_t* cairo) const;

    const std::u32string& characters() const;
    std::pair<std::size_t, std::size_t> selection() const { return std::minmax(m_anchor, m_caret); }
    std::size_t caretAfter(Key key) const;
    void replaceSelection(std::u32string_view replacement);
    void blink();

    TextField& m_field;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
    std::u32string m_composition;
    std::size_t m_compositionCaret = 0;
    IntervalTimer m_blinker;
    bool m_focused = false;
    mutable Point m_scroll;
};

} // namespace quarn
