#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/StyledText.h"

#include <memory>

namespace quarn {

class TextEditor;
class TextLayout;

/// A box of plain or rich text, which the player can edit when it is an input field. Indices count characters.
/// Text that is too long for the box shrinks a little and then ends in an ellipsis; an input field scrolls instead.
/// The field is a pointer target only when it is an input field, has links or has pointer listeners of its own.
class TextField : public DisplayObject {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    explicit TextField(double width = 100, double height = 100);
    ~TextField() override;

    /// What is shown, without markup.
    std::string text() const;
    void setText(std::string_view text);
    /// Shows a number in its text form.
    void setNumber(double number);
    void appendText(std::string_view text);
    int length() const;

    /// The markup last set; for a plain text, that text escaped.
    Markup htmlText() const;
    void setHtmlText(const Markup& markup);
    const StyleSheet& styleSheet() const { return m_styleSheet; }
    void setStyleSheet(StyleSheet sheet);

    /// The format of all text that has none of its own. Setting it changes only what `format` sets.
    const TextFormat& defaultTextFormat() const { return m_format; }
    void setDefaultTextFormat(const TextFormat& format);
    std::uint32_t textColor() const { return *m_format.color; }
    void setTextColor(std::uint32_t rgb) { setDefaultTextFormat({.color = rgb}); }
    /// Formats the present text from `begin` up to `end`; -1 stands for its start and its end. New text drops it.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getTextFormat(int index = 0) const;

    /// These resize the box and scale nothing.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The room that the whole text needs at its full size, measured at once.
    double textWidth() const;
    double textHeight() const;
    /// Whether some of the text is not shown.
    bool isTruncated() const;

    /// A multi-line field keeps line breaks and wraps at its width.
    bool isMultiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    void setVerticalAlign(VerticalAlign align);

    bool isInput() const { return m_editor != nullptr; }
    void setInput(bool input);
    /// The characters that can be typed, with ranges as in "0-9a-f"; empty allows all.
    const std::string& restriction() const { return m_restriction; }
    void setRestriction(std::string_view allowed) { m_restriction = allowed; }
    /// The caret goes to `caret`; both are clamped.
    void setSelection(int anchor, int caret);
    /// Null unless it is an input field.
    TextEditor* editor() const { return m_editor; }

    /// The target of the link at a point in the field's coordinates.
    std::optional<std::string> linkAt(Point local) const;
    /// The same without copying the target, which may be long.
    bool hasLinkAt(Point local) const;
    /// The box of one character in the field's coordinates.
    Rect characterBounds(int index) const;
    /// What the shown glyphs paint within the box, in the field's coordinates; empty when nothing shows.
    Rect inkBounds() const;

protected:
    Rect contentBounds() const override { return {0, 0, m_size.x, m_size.y}; }
    Pick pickContent(Point local) override;
    void stageChanged() override;
    void paint(Canvas& canvas, const DrawState& state) const override;

private:
    friend class TextEditor;

    void setContent(StyledText content);
    void invalidateLayout();
    void redraw();
    const std::shared_ptr<const std::string>& linkTargetAt(Point local) const;
    const TextLayout& fullLayout() const;
    const TextLayout& shownLayout() const;
    void fitText() const;
    Point textOrigin() const;

    Point m_size;
    StyledText m_content;
    std::optional<Markup> m_markup;
    StyleSheet m_styleSheet;
    TextFormat m_format;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    bool m_multiline = false;
    std::string m_restriction;
    Ref<TextEditor> m_editor;
    mutable std::unique_ptr<TextLayout> m_fullLayout;
    mutable std::unique_ptr<TextLayout> m_fittedLayout;
    mutable bool m_hasEllipsis = false;
};

} // namespace quarn
