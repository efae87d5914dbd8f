#pragma once

#include "framework/utils/IDestroy.h"
#include "runtime/display/BitmapData.h"

namespace quarn {

/// One captured frame of an animation. Its rectangles are measured from the source's origin.
class BmpFrame : public Object, public IDestroy {
public:
    explicit BmpFrame(const Rect& originalRect = {}, const Rect& rect = {}, int frame = 0, std::string label = {},
                      BitmapData* bitmapData = nullptr);

    /// The same rectangles and the same pixels; false when either is null.
    static bool equal(const BmpFrame* first, const BmpFrame* second);

    /// Where the frame shows under these flips.
    Rect getRect(bool horizontalFlip, double pivotX, bool verticalFlip, double pivotY) const;
    /// Frees the pixels, also for the frames that share them.
    void destroy() override;
    /// Another frame that shares this one's picture.
    Ref<BmpFrame> getTweenFrame(int number, std::string name) const;

    /// The source's full bounds.
    Rect originalRect;
    /// The part of them that the pixels cover.
    Rect rect;
    /// The source's frame number, or 0 when it is no clip.
    int frame;
    std::string label;
    Ref<BitmapData> bitmapData;
};

} // namespace quarn
