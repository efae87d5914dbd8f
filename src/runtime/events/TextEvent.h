#pragma once

#include "runtime/events/Event.h"

namespace quarn {

/// An event that carries a text: a tapped link's target after "event:", or the reason of a failed load.
class TextEvent : public Event {
public:
    /// Bubbles from the text field.
    static constexpr std::string_view LINK = "link";
    static constexpr std::string_view IO_ERROR = "ioError";

    TextEvent(std::string_view type, std::string text, bool bubbles = false)
        : Event(type, bubbles)
        , m_text(std::move(text))
    {}

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace quarn
