#pragma once

#include "framework/bmp/BmpMovieClip.h"

namespace quarn {

/// An animation that is either playing on top of its parent, or stopped and off the display, as it is at first.
class Badge {
public:
    /// Captures a placed clip and takes its place.
    explicit Badge(MovieClip* placed);

    /// Lighting it starts it from its first frame, also when it was lit.
    void setLit(bool lit) const;

private:
    WeakRef<Sprite> m_parent;
    Ref<BmpMovieClip> m_animation;
};

} // namespace quarn
