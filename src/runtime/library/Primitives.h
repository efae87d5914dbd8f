#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/library/Attributes.h"

#include <functional>

namespace quarn {

using DisplayFactory = std::function<Ref<DisplayObject>()>;

/// Checks a `<box>`, `<ellipse>`, `<path>`, `<picture>` or `<text>` and returns what makes it; null for another
/// element.
DisplayFactory compilePrimitive(Attributes& attributes);

} // namespace quarn
