#pragma once

#include "runtime/display/DisplayObject.h"

namespace quarn {

/// Listens to a figure or slot. With a mouse, a press is the pointer coming over it and a release the pointer leaving.
void listenToPresses(DisplayObject& object, const Listener& onPress, const Listener& onRelease, const Listener& onTap);

} // namespace quarn
