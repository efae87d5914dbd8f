#pragma once

#include "runtime/display/Surface.h"

namespace quarn {

/// A number that was never given out before; it names one look of a text, figure or picture.
std::uint64_t newContentId();

/// Whatever was drawn or decoded at some pixel size, by content. It stays within a budget that grows with the screen,
/// by dropping what was not used for the longest time.
class RasterCache {
public:
    static Surface find(std::uint64_t content, int width, int height);
    /// Called before something large is made, so that it and what it displaces are never held together. Returns how
    /// many bytes it dropped.
    static std::size_t makeRoom(std::size_t bytes);
    static void put(std::uint64_t content, const Surface& surface);
    static void forget(std::uint64_t content);
};

} // namespace quarn
