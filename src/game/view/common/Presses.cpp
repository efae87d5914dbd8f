#include "game/view/common/Presses.h"

#include "framework/easyui/UIManager.h"

namespace quarn {

void listenToPresses(DisplayObject& object, const Listener& onPress, const Listener& onRelease, const Listener& onTap)
{
    const PointerTypes& types = PointerEvent::types();
    object.addEventListener(UIManager::isTouchMode() ? types.press : types.rollOver, onPress);
    // A finger rolls out when it lifts, and also when it slides off, after which no touch end would come.
    object.addEventListener(types.rollOut, onRelease);
    object.addEventListener(types.tap, onTap);
}

void makePressable(MovieClip& clip, const Listener& onTap)
{
    MovieClip* bg = clip.clip("bg");
    const Listener release{bg, [bg] { bg->gotoAndStop(1); }};
    clip.setButtonMode(true);
    clip.setMouseChildren(false);
    clip.addEventListener(PointerEvent::types().tap, release);
    listenToPresses(clip, {bg, [bg] { bg->gotoAndStop(2); }}, release, onTap);
}

} // namespace quarn
