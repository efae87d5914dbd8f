#pragma once

#include "runtime/display/MovieClip.h"

namespace quarn {

/// Listens to a figure or slot. With a mouse, a press is the pointer coming over it and a release the pointer leaving.
void listenToPresses(DisplayObject& object, const Listener& onPress, const Listener& onRelease, const Listener& onTap);

/// Makes a whole clip one button, whose part "bg" shows frame 2 while it is pressed.
void makePressable(MovieClip& clip, const Listener& onTap);

} // namespace quarn
