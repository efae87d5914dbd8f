/*
 * Reveals a text step by step on a timer, by setting a growing prefix of its source as the field's
 * markup. The source is decoded to UTF-32 first, so that a cut never falls inside a multi-byte
 * character.
 */
#include "game/view/task/Typewriter.h"

#include "runtime/core/Strings.h"

namespace quarn {

Typewriter::Typewriter(TextField* field, Callback<> onComplete)
    : m_field(field)
    , m_onComplete(std::move(onComplete))
{}

// The timer has to run before the first tick: an empty text goes straight to `complete`, which
// does nothing while the timer is idle.
void Typewriter::type(const Markup& text)
{
    m_text = decodeUtf8(text.source());
    m_cursor = 0;
    m_timer.restart();
    _onTick();
}

// The timer stops before the callback, so a second call cannot report completion twice, and a new
// text started by the callback keeps its timer.
void Typewriter::complete()
{
    if (!m_timer.isRunning())
        return;
    stop();
    m_field->setHtmlText(Markup::trusted(encodeUtf8(m_text)));
    m_onComplete();
}

// For "a<b>c" the ticks show "a", then "a<b>", and the third hands over to `complete`, which
// writes the whole text.
void Typewriter::_onTick()
{
    // A tag that is never closed reaches to the end.
    if (m_text[m_cursor] == '<')
        m_cursor = std::min(m_text.find('>', m_cursor), m_text.size());
    if (++m_cursor >= m_text.size())
        return complete();
    m_field->setHtmlText(Markup::trusted(encodeUtf8(m_text.substr(0, m_cursor))));
}

} // namespace quarn
