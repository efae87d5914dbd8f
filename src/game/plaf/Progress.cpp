/*
 * Shows a busy popup whose text depends on how many one-second ticks have passed. Opening resets
 * the count and the layout, and the ticks then move it from the plain text through a countdown to
 * the timeout message. Closing stops both the timer and the spinner.
 */
#include "game/plaf/Progress.h"

#include "framework/bmp/BmpMovieClip.h"
#include "framework/easyui/Button.h"
#include "game/lang/LocaleManager.h"
#include "game/plaf/AbstractPopup.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

namespace {

class BusyPopup : public AbstractPopup {
public:
    BusyPopup()
    {
        addChild(m_clip);
        m_closeBtn->addActionListener({this, &BusyPopup::close});
    }

    void show(std::string text)
    {
        m_text = std::move(text);
        m_timer.restart();
        showText(m_text, false);
        m_spinner->play();
        open();
    }

    void close() override
    {
        // Stopped before the popup goes, so that no later tick rewrites the text or brings the
        // close button back.
        m_timer.reset();
        m_closeBtn->setVisible(false);
        m_spinner->stop();
        AbstractPopup::close();
    }

private:
    static constexpr int CountdownFrom = 15;
    static constexpr int GiveUpAt = 25;

    void _onTick()
    {
        const int seconds = m_timer.currentCount();
        if (seconds >= GiveUpAt) {
            // Ends the ticking but leaves the popup open, until the player taps the button or the
            // program calls `close`.
            m_timer.reset();
            showText(LocaleManager::getString("Progress.timeout"), true);
        } else if (seconds >= CountdownFrom) {
            // Tick 15 shows "(10)" and tick 24 shows "(1)". `m_text` itself stays unchanged, so
            // the numbers do not pile up.
            showText(concat(m_text, '(', GiveUpAt - seconds, ')'), false);
        }
    }

    void showText(std::string_view text, bool timedOut)
    {
        m_clip->text("txt")->setText(text);
        m_clip->text("txt")->setY(timedOut ? 124 : 130);
        m_clip->child("bg")->setHeight(timedOut ? 306 : 245);
        m_closeBtn->setVisible(timedOut);
    }

    Ref<MovieClip> m_clip = Library::create("Lib_Progress");
    Ref<Button> m_closeBtn = Button::createButtonOnStage(m_clip->child("closeBtn"));
    Ref<BmpMovieClip> m_spinner = BmpMovieClip::createMCOnStage(m_clip->clip("ani"));
    IntervalTimer m_timer{1000, {this, &BusyPopup::_onTick}};
    std::string m_text;
};

BusyPopup& popup()
{
    static Immortal<BusyPopup> instance;
    return *instance;
}

} // namespace

void Progress::open(std::optional<std::string> text)
{
    // Only a missing text gets the default; an empty string is shown as it is.
    popup().show(text ? std::move(*text) : LocaleManager::getString("Progress.loading"));
}

void Progress::close()
{
    popup().close();
}

} // namespace quarn
