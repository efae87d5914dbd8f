/*
 * Makes coordinates tappable in two ways: one link covers a whole field, the other turns each
 * coordinate group within a text into an anchor. Both end in `openMapAt`. They share one table, so
 * a field has only one kind at a time, and asking for the other kind replaces it.
 */
#include "game/tools/LocationLink.h"

#include "framework/easymvc/Sender.h"
#include "game/model/core/Constants.h"
#include "game/tools/FieldLink.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/TextEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"

namespace quarn {

namespace {

void openMapAt(const Location& place)
{
    if (place.getX() == 0 && place.getY() == 0)
        Sender::getInstance().sendNotification(Constants::DO_NEBULA);
    else
        Sender::getInstance().sendNotification(Constants::DO_MAP, place);
}

/// The length of the "[digits:digits:digits]" that the text begins with, or 0.
std::size_t coordinateLength(std::string_view text)
{
    std::size_t position = 0;
    for (const char mark : {'[', ':', ':', ']'}) {
        if (mark != '[')
            position = text.find_first_not_of("0123456789", position);
        // In "[1:22:3] x" the marks are found at 0, 2, 5 and 7, which gives length 8. If the text
        // ends within the digits, the search returns `npos`, and the size check catches it before
        // the read.
        if (position >= text.size() || text[position++] != mark)
            return 0;
    }
    return position;
}

Markup withLinks(std::string_view rest)
{
    Markup linked;
    while (!rest.empty()) {
        const std::size_t length = coordinateLength(rest);
        // "At [1:2:3]!" splits into "At ", "[1:2:3]" and "!". The search for the next bracket
        // starts at 1, so a "[" that opens no coordinates counts as plain text and each pass still
        // consumes something.
        const std::string_view piece = rest.substr(0, length > 0 ? length : rest.find('[', 1));
        linked += length > 0 ? "  " + Markup::link(piece, Markup(piece)) + "  " : Markup::trusted(piece);
        rest.remove_prefix(piece.size());
    }
    return linked;
}

class Link : public FieldLink {
public:
    explicit Link(TextField* field)
        : FieldLink(field)
        , m_trigger(cover(0))
    {
        m_trigger.addEventListener(PointerEvent::TOUCH.tap, {this, &Link::_onTap});
    }

    void setLocation(std::optional<Location> location)
    {
        m_location = location;
        // With no location the area stays in place but takes no taps, so a later call can switch
        // the link on again.
        m_trigger.setMouseEnabled(location.has_value());
        // Later, so that the caller may set the field's text after the link.
        Loop::after(4, {this, [this] { setUnderline(true); }});
    }

private:
    void _onTap()
    {
        if (m_location)
            openMapAt(*m_location);
    }

    // Owned by the base class, which drops it in `destroy`.
    Sprite& m_trigger;
    std::optional<Location> m_location;
};

class TextLink : public FieldLink {
public:
    explicit TextLink(TextField* field)
        : FieldLink(field)
    {
        field->setStyleSheet({{"a", {.size = 28, .bold = false, .underline = true}}});
        field->addEventListener(TextEvent::LINK, {this, &TextLink::_onLink});
    }

    void setText(const Markup& text) { field().setHtmlText(withLinks(text.source())); }

    // The base version is not needed here: this kind lays no tap area, so there is nothing for it
    // to remove.
    void destroy() override
    {
        field().setStyleSheet({});
        field().removeEventListener(TextEvent::LINK, {this, &TextLink::_onLink});
    }

private:
    void _onLink(TextEvent& event)
    {
        std::string place = event.text();
        // The anchor carries its brackets, so "[1:2:3]" becomes "1:2:3" before it is parsed.
        std::erase_if(place, [](char c) { return c == '[' || c == ']'; });
        openMapAt(Location(place));
    }
};

FieldLinks& links()
{
    static Immortal<FieldLinks> table;
    return *table;
}

template<class Kind>
Kind& linkOf(TextField* field)
{
    if (!as<Kind>(links().find(field))) {
        // A link of the other kind is destroyed before the new one is built, since its cleanup
        // would otherwise undo the underline or style sheet that the new one sets. A link of the
        // right kind is kept, so its listener is not added twice.
        links().replace(field, nullptr);
        links().replace(field, make<Kind>(field));
    }
    return static_cast<Kind&>(*links().find(field));
}

} // namespace

void LocationLink::setLink(TextField* field, std::optional<Location> location)
{
    linkOf<Link>(field).setLocation(location);
}

void LocationLink::removeLink(TextField* field)
{
    links().replace(field, nullptr);
}

void LocationLink::addTextLink(TextField* field, const Markup& text)
{
    linkOf<TextLink>(field).setText(text);
}

} // namespace quarn
