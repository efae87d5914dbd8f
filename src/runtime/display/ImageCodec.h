#pragma once

#include "runtime/display/Surface.h"

#include <optional>
#include <string>
#include <string_view>

// PNG and JPEG. The bytes may come from a stranger.

namespace quarn {

struct ImageHeader {
    int width;
    int height;
    bool isJpeg;
};

/// None when the bytes are neither format, or describe an unreasonably large picture.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

/// None when the picture is damaged. `halved` asks for a JPEG at half its size, which is four times cheaper.
Surface decodeImage(std::string_view bytes, bool halved);

bool writePng(const Surface& surface, const std::string& path);

} // namespace quarn
