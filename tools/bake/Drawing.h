#pragma once

#include "Source.h"

namespace bake {

/// Turns a drawing into one self-contained SVG document: includes pulled in, `<each>` unrolled, variables filled in.
/// A reference to an id that nothing defines is an error, where a renderer would silently leave a hole.
void expandDrawing(const Node& root, pugi::xml_document& into);

} // namespace bake
