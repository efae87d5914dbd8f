/*
 * Holds one picture and its place in the source, and works out where a mirrored frame lies. Tween
 * frames point to the same pixels and do not copy them.
 */
#include "framework/bmp/BmpFrame.h"

#include "framework/utils/GCManager.h"

namespace quarn {

BmpFrame::BmpFrame(const Rect& originalRect, const Rect& rect, int frame, std::string label, BitmapData* bitmapData)
    : originalRect(originalRect)
    , rect(rect)
    , frame(frame)
    , label(std::move(label))
    , bitmapData(bitmapData)
{
    GCManager::addMonitor(this);
    GCManager::addMonitor(bitmapData);
}

bool BmpFrame::equal(const BmpFrame* first, const BmpFrame* second)
{
    // Frame number and label do not count. A frame without pixels equals nothing, not even itself.
    return first && second && first->originalRect == second->originalRect && first->rect == second->rect
           && first->bitmapData && second->bitmapData && first->bitmapData->equals(*second->bitmapData);
}

Rect BmpFrame::getRect(bool horizontalFlip, double pivotX, bool verticalFlip, double pivotY) const
{
    // The far edge becomes the near one: with pivot 50, a frame from 10 to 40 shows from 60 to 90.
    return {horizontalFlip ? 2 * pivotX - rect.right() : rect.x, verticalFlip ? 2 * pivotY - rect.bottom() : rect.y,
            rect.width, rect.height};
}

void BmpFrame::destroy()
{
    if (bitmapData)
        std::exchange(bitmapData, nullptr)->dispose();
}

Ref<BmpFrame> BmpFrame::getTweenFrame(int number, std::string name) const
{
    return make<BmpFrame>(originalRect, rect, number, std::move(name), bitmapData);
}

} // namespace quarn
