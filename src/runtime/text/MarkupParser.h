#pragma once

#include "runtime/text/StyledText.h"

namespace quarn {

/// Any input gives a text: an unknown tag is left out, a tag that never ends hides the rest, and a "<" that begins no
/// tag shows as it stands. Nothing is ever loaded, and only "event:" links and those made by `Markup::link` are kept.
StyledText parseMarkup(const Markup& markup, const StyleSheet& sheet);

} // namespace quarn
