#pragma once

#include "runtime/core/Xml.h"
#include "runtime/display/Timeline.h"

namespace quarn {

/// Checks a `<symbol>` that the kit has expanded, and turns it into the timeline of its clips.
Ref<Timeline> compileSymbol(const XmlElement& symbol);

} // namespace quarn
