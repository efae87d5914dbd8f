#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/Surface.h"
#include "runtime/text/StyledText.h"

using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;

namespace quarn {

/// A styled text shaped and broken into lines, in design pixels and independent of the screen's scale.
class TextLayout {
public:
    struct Options {
        /// Every member is set.
        TextFormat format;
        /// Lines are aligned within it, and wrap at it when `multiline` is set.
        double width = 0;
        bool multiline = false;
        /// Shrinks the type.
        double zoom = 1;
    };

    TextLayout(const StyledText& text, const Options& options);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    /// How many characters are laid out at most; no text from outside can stall the client.
    static std::size_t capacity(bool multiline);
    /// The height of a line of this type size, without leading.
    static double lineHeight(double size);
    static std::string_view fontName();
    static bool isFontInstalled();

    double width() const { return m_width; }
    double height() const { return m_lines.back().box.bottom(); }

    /// The caret position nearest to a point.
    std::size_t caretAt(Point point) const;
    std::optional<std::size_t> characterAt(Point point) const;
    /// At the end of the text, a box without width.
    Rect characterBox(std::size_t index) const;
    /// What a stretch of the text covers, one box for each of its lines.
    std::vector<Rect> lineBoxes(std::size_t begin, std::size_t end) const;
    /// The box of what the glyphs paint, empty when none paints.
    Rect inkBox() const;
    /// How many characters stand on the lines that end within this height; the first line always counts.
    std::size_t charactersWithin(double height) const;

    /// Draws the lines that meet the clip.
    void draw(cairo_t* cairo) const;

private:
    struct Line {
        PangoLayoutLine* shaped;
        /// The byte at which its paragraph begins.
        int offset;
        Rect box;
        double baseline;
        std::size_t begin;
        std::size_t end;
    };

    void shapeParagraph(const StyledText& text, std::string_view bytes, std::size_t begin, std::size_t end,
                        const Options& options);
    /// Adds the lines of the paragraph last shaped.
    void arrangeLines(const StyledText& text, int offset, const Options& options);
    const Line& lineAt(double y) const;
    std::size_t indexOfByte(int byte) const;

    std::vector<PangoLayout*> m_paragraphs;
    /// Where each character begins in the UTF-8 text, and where the last one ends.
    std::vector<int> m_bytes;
    std::vector<Line> m_lines;
    double m_width = 0;
    double m_nextTop = 0;
};

} // namespace quarn
