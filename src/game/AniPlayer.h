#pragma once

#include "framework/easyui/Button.h"
#include "runtime/device/Sound.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/time/Tween.h"

namespace quarn {

/// Plays the intro above everything, with its music and a skip button, and then sends "doLogin".
/// It holds itself until both the pictures and the music are over.
class AniPlayer : public Object {
public:
    AniPlayer();

    void play();
    /// Ends the intro and fades the music out.
    void destroy();

private:
    void drawFrame(int frame);
    void _onEnterFrame();
    void releaseMusic();

    Ref<MovieClip> m_clip;
    Ref<Button> m_skipBtn;
    Ref<Sound> m_music;
    Ref<Tween> m_fade;
    Ref<Sprite> m_holder = make<Sprite>();
    Ref<Bitmap> m_bitmap = make<Bitmap>();
    Ref<BitmapData> m_back;
    Ref<BitmapData> m_front;
    Millis m_lastFrameTime = 0;
    int m_counter = 1;
    Ref<AniPlayer> m_self;
};

} // namespace quarn
