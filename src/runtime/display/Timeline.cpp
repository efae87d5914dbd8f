/*
 * Works out how a child looks on a given frame: whether it shows, its animated properties and its
 * tint.
 */
#include "runtime/display/Timeline.h"

#include <algorithm>
#include <cmath>

namespace quarn {

double Timeline::Track::valueAt(int frame) const
{
    // Finds the first key after the frame, which needs at least one key and ascending frames.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    // Between keys on frames 1 and 5, frame 2 gives 0.25, which the later key's ease then bends.
    const double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, progress));
}

bool Timeline::Placement::showsOn(int frame) const
{
    return stretches.empty() || std::ranges::any_of(stretches, [&](const auto& stretch) {
               return frame >= stretch.first && frame <= stretch.second;
           });
}

void Timeline::Placement::pose(DisplayObject& child, int frame) const
{
    for (const Track& track : tracks)
        (child.*track.set)(track.valueAt(frame));
    // Before the first tint the child keeps the one it has.
    if (const auto next = tints.upper_bound(frame); next != tints.begin())
        child.setTint(std::prev(next)->second);
}

} // namespace quarn
