/*
 * Plays a clip through two stage-sized bitmaps: each frame pass shows the picture drawn in the
 * pass before and draws the next one into the other bitmap. `play` starts the pictures and the
 * music together, and they may end in either order. `destroy` ends the pictures, reached from the
 * skip button or past the last frame, and `releaseMusic` ends the sound. A null `m_clip` marks the
 * pictures as over and a null `m_music` the music; the player lets go of itself when both are
 * null.
 */
#include "game/AniPlayer.h"

#include "framework/easymvc/Sender.h"
#include "framework/easyui/UIManager.h"
#include "game/model/core/Constants.h"
#include "runtime/library/Library.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr int FrameRate = 45;
// Integer division: 1000 / 45 gives steps of 22 ms.
constexpr Millis StepLength = 1000 / FrameRate;
constexpr std::uint32_t Black = 0xFF000000;

// Needs `UIManager::setStage` to have run. The size is read once, so a bitmap does not follow
// later changes of the stage.
Ref<BitmapData> stageSizedBitmap()
{
    return make<BitmapData>(UIManager::getStage()->stageWidth(), UIManager::getStage()->stageHeight(), false, Black);
}

} // namespace

// The button is made from a child of the clip, so `m_clip` must be initialised first. It stays off
// the stage until `play`.
AniPlayer::AniPlayer()
    : m_clip(Library::create("Ani"))
    , m_skipBtn(Button::createButtonOnStage(m_clip->child("skipBtn")))
    , m_music(make<Sound>("Ani_BGM"))
    , m_back(stageSizedBitmap())
    , m_front(stageSizedBitmap())
{
    m_skipBtn->addActionListener({this, &AniPlayer::destroy});
    m_skipBtn->removeFromParent();
    m_holder->addChild(m_bitmap);
}

void AniPlayer::play()
{
    // `Quarn::start` keeps no reference to the player, so without this one it would die as soon as
    // `play` returned.
    m_self = this;
    UIManager::getStage()->addChild(m_holder);
    UIManager::getStage()->addChild(m_skipBtn);
    Loop::addFrameListener({this, &AniPlayer::_onEnterFrame});
    m_lastFrameTime = Loop::now();
    // Fills the back bitmap before the first pass, which swaps it to the front at once.
    drawFrame(m_counter);
    m_music->play({this, &AniPlayer::releaseMusic});
}

void AniPlayer::destroy()
{
    // Taking the clip makes a second call return here, so the login notification goes out once and
    // nothing is disposed twice.
    if (!std::exchange(m_clip, nullptr))
        return;
    Loop::removeFrameListener({this, &AniPlayer::_onEnterFrame});
    m_skipBtn->removeFromParent();
    m_skipBtn->destroy();
    m_holder->removeFromParent();
    m_back->dispose();
    m_front->dispose();

    Sender::getInstance().sendNotification(Constants::DO_LOGIN);

    // The music ended first, so no fade is needed and only the self-reference is left to drop.
    if (!m_music)
        return releaseMusic();
    m_fade = Tween::start({.from = m_music->volume(),
                           .to = 0,
                           .duration = 1000,
                           .onUpdate = {m_music, &Sound::setVolume},
                           .onComplete = {this, &AniPlayer::releaseMusic}});
}

void AniPlayer::drawFrame(int frame)
{
    // The bitmap still holds an older picture, which would show wherever the clip paints nothing.
    m_back->fillRect(m_back->rect(), Black);
    m_clip->gotoAndStop(frame);
    m_back->draw(*m_clip);
}

void AniPlayer::_onEnterFrame()
{
    std::swap(m_back, m_front);
    m_bitmap->setBitmapData(m_front);

    // Only the whole steps that the elapsed time exceeds count, and the rest is dropped: one step a frame at 30 a
    // second.
    const Millis elapsed = Loop::now() - std::exchange(m_lastFrameTime, Loop::now());
    // A gap of 33 ms gives (33 - 1) / 22 = 1 step, 45 ms gives 2 and 22 ms gives none. With 100
    // frames, counter 101 draws frame 100 and 102 ends the intro.
    m_counter += static_cast<int>(std::max<Millis>(elapsed - 1, 0) / StepLength);
    if (m_counter <= m_clip->totalFrames() + 1)
        drawFrame(m_counter - 1);
    else
        destroy();
}

// Runs when the music ends by itself, when the fade is complete, or from `destroy`. Music that
// ends during the fade cancels the tween.
void AniPlayer::releaseMusic()
{
    m_music = nullptr;
    if (m_fade)
        m_fade->cancel();
    // While the pictures still run, the player must stay alive for them. Dropping the reference
    // may delete this object, so nothing may follow it.
    if (!m_clip)
        m_self = nullptr;
}

} // namespace quarn
