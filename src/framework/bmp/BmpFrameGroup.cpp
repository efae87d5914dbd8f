/*
 * Keeps an animation's frames in the order they were added and answers for them as a whole.
 */
#include "framework/bmp/BmpFrameGroup.h"

#include "framework/utils/GCManager.h"

namespace quarn {

BmpFrameGroup::BmpFrameGroup(int loop)
    : loop(loop)
{
    GCManager::addMonitor(this);
}

BmpFrame* BmpFrameGroup::getFrame(int frameIndex) const
{
    return frameIndex >= 0 && frameIndex < getTotalFrames() ? m_frames[static_cast<std::size_t>(frameIndex)] : nullptr;
}

Rect BmpFrameGroup::getMaxRect(bool horizontalFlip, double pivotX, bool verticalFlip, double pivotY) const
{
    Rect all;
    for (const BmpFrame* frame : m_frames)
        all = all.united(frame->getRect(horizontalFlip, pivotX, verticalFlip, pivotY));
    return all;
}

void BmpFrameGroup::destroy()
{
    // The list is emptied before the first frame is freed, so `getFrame` gives null from then on;
    // the exchanged list keeps the frames alive until the loop ends.
    for (BmpFrame* frame : std::exchange(m_frames, {}))
        frame->destroy();
}

} // namespace quarn
