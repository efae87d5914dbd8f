#pragma once

#include <string>

namespace bake {

enum class Format { Png, Jpeg };

/// Renders an SVG document at a size in pixels and returns the bytes of the picture file.
std::string paint(const std::string& svg, int width, int height, Format format);

/// Changes whenever the same document may come out differently.
std::string painterVersion();

} // namespace bake
