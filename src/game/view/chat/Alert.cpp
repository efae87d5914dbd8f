/*
 * Shows a text at full opacity for two seconds, then fades it out over half a second. A new text
 * may arrive at any point and starts the whole cycle again.
 */
#include "game/view/chat/Alert.h"

#include "runtime/text/TextField.h"
#include "runtime/time/Tween.h"

namespace quarn {

Alert::Alert(Sprite* strip)
    : m_strip(strip)
    , m_delay(2000, {this, &Alert::fade}, 1)
{
    m_strip->setVisible(false);
}

Alert::~Alert() = default;

void Alert::setText(std::string_view text)
{
    // A fade still running would go on lowering the alpha of the new text.
    if (m_fade)
        m_fade->cancel();
    m_strip->text("txt")->setText(text);
    m_strip->setAlpha(1);
    m_strip->setVisible(true);
    m_delay.restart();
}

void Alert::fade()
{
    const auto setAlpha = [this](double alpha) { m_strip->setAlpha(alpha); };
    m_fade = Tween::start({.from = 1, .to = 0, .duration = 500, .onUpdate = {this, setAlpha}});
}

} // namespace quarn
