#pragma once

#include "framework/bmp/BmpFrameGroup.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// Captures display objects as bitmap frames, trimmed to their visible pixels. A source's own position, scale and
/// rotation do not apply.
class BmpUtils {
public:
    /// Red, with an alpha of 0.
    static constexpr std::uint32_t DEFAULT_FILL = 0x00FF0000;

    /// What the source shows now.
    static Ref<BmpFrame> blittingFrame(DisplayObject* source, bool transparent = true,
                                       std::uint32_t fillColor = DEFAULT_FILL);
    /// Every frame of a clip, with the clips directly in it kept in step. A run of equal frames shares one picture.
    static Ref<BmpFrameGroup> blittingMC(MovieClip* mc);
    /// One frame for each angle, both ends included. A step of 0 or less gives no frames.
    static Ref<BmpFrameGroup> blittingRotation(DisplayObject* dis, double fromRotation = 0, double toRotation = 360,
                                               double addTotation = 1);
    /// One frame for each tile, row by row.
    static Ref<BmpFrameGroup> blittingSpriteSheet(const BitmapData* bmpData, int tileWidth, int tileHeight, int rows,
                                                  int cols);
    static Ref<BmpFrameGroup> blittingContainer(Sprite* container, int totalFrames, int loop = 0);
};

} // namespace quarn
