#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/time/Tween.h"

#include <functional>

namespace quarn {

/// What a clip shows on each of its frames. The instances of a symbol share one.
class Timeline : public Object {
public:
    /// One property of a child over the frames: eased from key to key, and level before the first and after the last.
    struct Track {
        struct Key {
            int frame;
            double value;
            /// Of the way to this key.
            Ease ease;
        };

        double valueAt(int frame) const;

        void (DisplayObject::*set)(double);
        std::vector<Key> keys;
    };

    /// One child, and when and how it shows.
    struct Placement {
        bool showsOn(int frame) const;
        void pose(DisplayObject& child, int frame) const;

        std::function<Ref<DisplayObject>()> create;
        /// First and last frame of each stretch; none means every frame.
        std::vector<std::pair<int, int>> stretches;
        std::vector<Track> tracks;
        /// Each holds from its frame on.
        std::map<int, Color> tints;
    };

    int frameCount = 1;
    int loop = 0;
    bool plays = false;
    std::vector<FrameLabel> labels;
    /// From the bottom up.
    std::vector<Placement> placements;
};

} // namespace quarn
