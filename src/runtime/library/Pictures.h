#pragma once

#include "runtime/display/BitmapData.h"

namespace quarn {

/// The picture file at this path below `assets/`, read once and shared. Null when there is none, or the path leads
/// elsewhere.
BitmapData* findPicture(std::string_view relativePath);

} // namespace quarn
