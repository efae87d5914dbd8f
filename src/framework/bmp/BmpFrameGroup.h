#pragma once

#include "framework/bmp/BmpFrame.h"

#include <vector>

namespace quarn {

/// The frames of one animation. Any number of `BmpMovieClip`s may play it at once.
class BmpFrameGroup : public Object, public IDestroy {
public:
    explicit BmpFrameGroup(int loop = 0);

    void addFrame(BmpFrame* frame) { m_frames.emplace_back(frame); }
    /// The index counts from 0; null outside the frames.
    BmpFrame* getFrame(int frameIndex) const;
    int getTotalFrames() const { return static_cast<int>(m_frames.size()); }

    /// The first frame's full bounds.
    Rect getOriginalRect() const { return m_frames.empty() ? Rect{} : m_frames.front()->originalRect; }
    /// What all frames together cover under these flips.
    Rect getMaxRect(bool horizontalFlip, double pivotX, bool verticalFlip, double pivotY) const;

    /// Frees every frame's pixels. No clip may be showing them.
    void destroy() override;

    /// How many passes a player makes; 0 is endless.
    int loop;

private:
    std::vector<Ref<BmpFrame>> m_frames;
};

} // namespace quarn
