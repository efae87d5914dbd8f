#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

class Tween;

/// The chat's error strip: it shows a text for a moment and fades, without stopping the player as a popup would.
class Alert : public Object {
public:
    explicit Alert(Sprite* strip);
    ~Alert() override;

    void setText(std::string_view text);

private:
    void fade();

    Ref<Sprite> m_strip;
    IntervalTimer m_delay;
    Ref<Tween> m_fade;
};

} // namespace quarn
