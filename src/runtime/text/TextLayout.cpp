/*
 * Shapes a styled text with Pango into positioned lines and answers questions about their
 * geometry. The constructor builds a UTF-8 copy and a table of byte offsets, then alternates
 * between shaping one paragraph and arranging its lines, because the arranging reads the paragraph
 * last added. Callers count characters while Pango counts bytes from the start of a paragraph, so
 * the queries translate through that table and each line's offset. Lines borrow their shaped data
 * from the Pango layouts, which are held until the destructor. Even an empty text yields one line,
 * and the queries rely on that.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

constexpr const char* FontName = "Noto Sans CJK SC";

/// Where the baseline lies under the middle of a line, so that Chinese characters sit centred in it.
constexpr double BaselineUnderMiddle = 0.38;

/// Pango's time grows with the square of what it is given at once, and its widths overflow at two million pixels.
/// So it gets one paragraph at a time, and a longer one than this goes on in a new line.
constexpr std::size_t MaxParagraph = 4096;
constexpr std::size_t MaxCharacters = 100'000;

// Pango counts in 1024ths of a pixel here: 1.5 pixels become 1536.
int toUnits(double pixels)
{
    return toInt(roundHalfUp(pixels * PANGO_SCALE));
}

PangoContext* context()
{
    static PangoContext* const shared = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Without hinted metrics a text measures the same at every window size.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        // Rounded glyph positions would make widths jump between sizes instead of growing evenly
        // with the type.
        pango_context_set_round_glyph_positions(made, FALSE);
        pango_context_set_language(made, pango_language_from_string("zh-cn"));

        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, FontName);
        // Size attributes override this wherever there is text. An empty line has none, but its
        // height comes from the format and not from Pango.
        pango_font_description_set_absolute_size(font, toUnits(24));
        pango_context_set_font_description(made, font);
        pango_font_description_free(font);
        return made;
    }();
    return shared;
}

// Dereferences the format's members unchecked, so the caller must pass one merged over a complete
// format. `begin` and `end` are bytes within the paragraph.
void addAttributes(PangoAttrList* list, const TextFormat& format, double zoom, int begin, int end)
{
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = begin;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    };
    // Spreads 8 bits over Pango's 16, so that full stays full: 0xFF becomes 0xFFFF and 0x80
    // becomes 0x8080.
    const auto channel = [&](int shift) { return static_cast<guint16>((*format.color >> shift & 0xFF) * 0x101); };
    // Type is set in whole pixels and never vanishes: size 24 at zoom 0.9 gives 21.6 and so 22.
    add(pango_attr_size_new_absolute(toUnits(std::max(roundHalfUp(*format.size * zoom), 1.0))));
    add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
    add(pango_attr_insert_hyphens_new(FALSE));
    if (*format.bold)
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (*format.italic)
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (*format.underline)
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (*format.letterSpacing != 0)
        add(pango_attr_letter_spacing_new(toUnits(*format.letterSpacing * zoom)));
}

/// Control characters would show as boxes with digits in them.
char32_t shownAs(char32_t character, bool multiline)
{
    const bool breaks = character == '\n' || character == 0x2028 || character == 0x2029;
    if (breaks)
        return multiline ? '\n' : ' ';
    // Each character is replaced by exactly one, which keeps indices equal to those of the source
    // text. A carriage return becomes a zero-width space, so "\r\n" makes one break and no visible
    // gap.
    return character == '\r' ? 0x200B : character < ' ' ? ' ' : character;
}

} // namespace

TextLayout::TextLayout(const StyledText& text, const Options& options)
{
    std::u32string shown = text.characters.substr(0, capacity(options.multiline));
    std::string bytes;
    for (char32_t& character : shown) {
        // For "a舰b" the table becomes 0, 1, 4, 5; the last entry is added after the loop.
        m_bytes.push_back(static_cast<int>(bytes.size()));
        character = shownAs(character, options.multiline);
        bytes += encodeUtf8({&character, 1});
    }
    m_bytes.push_back(static_cast<int>(bytes.size()));

    // The bound includes the size itself, so that an empty text gets a paragraph and "ab\n" gets
    // an empty second line for the caret.
    for (std::size_t begin = 0; begin <= shown.size();) {
        const std::u32string_view ahead = std::u32string_view(shown).substr(begin, MaxParagraph);
        const std::size_t end = begin + std::min(ahead.find(U'\n'), ahead.size());
        shapeParagraph(text, bytes, begin, end, options);
        arrangeLines(text, m_bytes[begin], options);
        // A line break is skipped and belongs to no line. A paragraph cut for its length goes on
        // at the very next character, so nothing is lost.
        begin = end == shown.size() || shown[end] == U'\n' ? end + 1 : end;
    }
}

TextLayout::~TextLayout()
{
    for (PangoLayout* paragraph : m_paragraphs)
        g_object_unref(paragraph);
}

std::size_t TextLayout::capacity(bool multiline)
{
    // A single-line text ends where its first paragraph would, since a second paragraph would
    // start another line.
    return multiline ? MaxCharacters : MaxParagraph;
}

double TextLayout::lineHeight(double size)
{
    return std::ceil(size * 1.3);
}

std::string_view TextLayout::fontName()
{
    return FontName;
}

bool TextLayout::isFontInstalled()
{
    // Pango may load a substitute for a missing face, so getting a font proves little; what counts
    // is whether it has a Chinese character.
    PangoFont* font = pango_context_load_font(context(), pango_context_get_font_description(context()));
    const bool hasChinese = font && pango_font_has_char(font, U'舰');
    if (font)
        g_object_unref(font);
    return hasChinese;
}

void TextLayout::shapeParagraph(const StyledText& text, std::string_view bytes, std::size_t begin, std::size_t end,
                                const Options& options)
{
    PangoLayout* layout = m_paragraphs.emplace_back(pango_layout_new(context()));
    const int offset = m_bytes[begin];

    PangoAttrList* attributes = pango_attr_list_new();
    // A run may reach across several paragraphs, so each step stops at whichever ends first. An
    // empty paragraph gets no attributes.
    while (begin < end) {
        const StyledText::Run& run = *text.runAt(begin);
        const std::size_t stop = std::min(run.end, end);
        addAttributes(attributes, options.format.with(run.format), options.zoom, m_bytes[begin] - offset,
                      m_bytes[stop] - offset);
        begin = stop;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    // The base direction comes from the context, not from a guess at each paragraph's first
    // letters.
    pango_layout_set_auto_dir(layout, FALSE);
    if (options.multiline) {
        // Pango takes a width of -1 as no wrapping at all, so a negative width must not reach it.
        // A single-line text leaves that default in place.
        pango_layout_set_width(layout, toUnits(std::max(options.width, 1.0)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, bytes.data() + offset, m_bytes[end] - offset);
}

void TextLayout::arrangeLines(const StyledText& text, int offset, const Options& options)
{
    // These lines belong to the paragraph's layout and stay valid only while it is neither changed
    // nor released.
    for (const GSList* node = pango_layout_get_lines_readonly(m_paragraphs.back()); node; node = node->next) {
        auto* shaped = static_cast<PangoLayoutLine*>(node->data);
        const std::size_t begin = indexOfByte(offset + shaped->start_index);
        const std::size_t end = indexOfByte(offset + shaped->start_index + shaped->length);

        const StyledText::Run* run = text.runAt(begin);
        const TextFormat format = run ? options.format.with(run->format) : options.format;
        // The run at the start of the line decides alignment and leading, but the largest one
        // decides the height: sizes 16 and 24 together give 24 × 1.3 = 31.2, rounded up to 32.
        double size = *format.size;
        while (run && run->end < end) {
            run = text.runAt(run->end);
            size = std::max(size, run->format.size.value_or(*options.format.size));
        }
        size *= options.zoom;

        PangoRectangle extent;
        pango_layout_line_get_extents(shaped, nullptr, &extent);
        const double width = std::max(pango_units_to_double(extent.width), 0.0);
        // A line wider than the field has no spare room and starts at the left. In a width of 100,
        // a line of 60 starts at 20 when centred and at 40 when right-aligned.
        const double spare = std::max(options.width - width, 0.0);
        const double left = format.align == TextAlign::Center  ? spare / 2
                            : format.align == TextAlign::Right ? spare
                                                               : 0;
        const Rect box{left, m_nextTop, width, lineHeight(size)};

        // For size 24 at the top, the middle is at 16 and the baseline at 16 + 9.12, rounded to
        // 25.
        m_lines.push_back({shaped, offset, box, roundHalfUp(box.center().y + size * BaselineUnderMiddle), begin, end});
        m_width = std::max(m_width, width);
        // Leading goes between the boxes, not into them, so that of the last line does not count
        // in the height.
        m_nextTop = box.bottom() + *format.leading * options.zoom;
    }
}

std::size_t TextLayout::caretAt(Point point) const
{
    const Line& line = lineAt(point.y);
    if (point.x >= line.box.right())
        return line.end;
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.shaped, toUnits(point.x - line.box.x), &byte, &trailing);
    // `trailing` is 0 on the near half of a glyph cluster and the cluster's length in characters
    // on the far half, which moves the caret behind it.
    return indexOfByte(line.offset + byte) + trailing;
}

std::optional<std::size_t> TextLayout::characterAt(Point point) const
{
    const Line& line = lineAt(point.y);
    constexpr double Slack = 8; // a finger is not exact
    int byte = 0;
    int trailing = 0;
    // The slack works only vertically; Pango returns false for a point left or right of the line.
    // Above a line it matters just for the first, as a point in a gap goes to the line over it.
    if (point.y < line.box.y - Slack || point.y > line.box.bottom() + Slack
        || !pango_layout_line_x_to_index(line.shaped, toUnits(point.x - line.box.x), &byte, &trailing))
        return std::nullopt;
    return indexOfByte(line.offset + byte);
}

Rect TextLayout::characterBox(std::size_t index) const
{
    index = std::min(index, m_bytes.size() - 1);
    // Picks the last line that begins at or before the index, so a wrap position belongs to the
    // lower line. The first line begins at 0, so there is one to step back to.
    const Line& line = *(std::ranges::upper_bound(m_lines, index, {}, &Line::begin) - 1);
    // Reached for a line break, which no line contains, and for the end of the text.
    if (index >= line.end)
        return {line.box.right(), line.box.y, 0, line.box.height};
    int leading = 0;
    int trailing = 0;
    pango_layout_line_index_to_x(line.shaped, m_bytes[index] - line.offset, FALSE, &leading);
    pango_layout_line_index_to_x(line.shaped, m_bytes[index] - line.offset, TRUE, &trailing);
    const double from = pango_units_to_double(leading);
    const double to = pango_units_to_double(trailing);
    // In right-to-left text the leading edge lies to the right of the trailing one.
    return {line.box.x + std::min(from, to), line.box.y, std::abs(to - from), line.box.height};
}

std::vector<Rect> TextLayout::lineBoxes(std::size_t begin, std::size_t end) const
{
    std::vector<Rect> boxes;
    for (const Line& line : m_lines) {
        const std::size_t first = std::max(begin, line.begin);
        const std::size_t stop = std::min(end, line.end);
        if (first < stop)
            boxes.push_back(characterBox(first).united(characterBox(stop - 1)));
    }
    return boxes;
}

Rect TextLayout::inkBox() const
{
    Rect box;
    for (const Line& line : m_lines) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.shaped, &ink, nullptr);
        // Pango measures ink from the line's origin on the baseline, so the origin must be rounded
        // just as `draw` does it.
        const Rect glyphs{roundHalfUp(line.box.x) + pango_units_to_double(ink.x),
                          line.baseline + pango_units_to_double(ink.y), pango_units_to_double(ink.width),
                          pango_units_to_double(ink.height)};
        box = box.united(glyphs);
    }
    return box;
}

std::size_t TextLayout::charactersWithin(double height) const
{
    const auto beyond =
        std::ranges::upper_bound(m_lines, height, {}, [](const Line& line) { return line.box.bottom(); });
    // With line bottoms at 32, 64 and 96 and a height of 70, `beyond` is the third line and the
    // second one's end is returned.
    return (beyond == m_lines.begin() ? beyond : beyond - 1)->end;
}

void TextLayout::draw(cairo_t* cairo) const
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_clip_extents(cairo, &left, &top, &right, &bottom);
    for (const Line& line : m_lines) {
        if (line.box.bottom() >= top && line.box.y <= bottom) {
            cairo_move_to(cairo, roundHalfUp(line.box.x), line.baseline);
            pango_cairo_show_layout_line(cairo, line.shaped);
        }
    }
    // Drops the current point left by the last move, so that it does not join the caller's next
    // path.
    cairo_new_path(cairo);
}

// A point above the text gets the first line, one below it the last, and one in the leading the
// line above.
const TextLayout::Line& TextLayout::lineAt(double y) const
{
    const auto below = std::ranges::upper_bound(m_lines, y, {}, [](const Line& line) { return line.box.y; });
    return below == m_lines.begin() ? *below : *(below - 1);
}

// The table ascends, so a binary search undoes it; a byte inside a character gives the next
// character.
std::size_t TextLayout::indexOfByte(int byte) const
{
    return std::ranges::lower_bound(m_bytes, byte) - m_bytes.begin();
}

} // namespace quarn

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its live structures by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    // Keeps the checker from listing the matched suppressions at exit.
    return "print_suppressions=0";
}
#endif
