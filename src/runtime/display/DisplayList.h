#pragma once

#include "runtime/display/Canvas.h"

#include <functional>
#include <vector>

namespace quarn {

class DisplayObject;

/// What a tree of display objects draws, flattened into drawing order.
class DisplayList {
public:
    /// Lists a tree. The state stands in for the root's own transform and alpha.
    void build(DisplayObject& root, const DrawState& state);

    /// For containers: lists a child with its own transform, alpha, tint and mask.
    void addChild(DisplayObject& child, const DrawState& parentState);
    void addLeaf(DisplayObject& leaf, const DrawState& state);

    /// The pixel rectangles in which this list draws something else than `earlier`, the list built before it.
    std::vector<Rect> differenceFrom(const DisplayList& earlier);

    /// Decodes at once, side by side, the pictures that drawing these rectangles needs.
    void decodeAhead(const std::vector<Rect>& areas) const;
    /// Draws one rectangle, leaving out what lies under something opaque. Valid until the tree changes.
    void paint(Canvas& canvas, const Rect& area, Color background) const;

private:
    struct Item {
        DisplayObject* object;
        std::uint64_t content;
        DrawState state;
        Rect pixels;
    };

    /// Calls `draw` for what shows in each part of the area, bottom up, leaving out what lies under something opaque.
    /// The item is null where the background shows.
    void visit(const Rect& area, const std::function<void(const Item*, const Rect&)>& draw) const;

    std::vector<Item> m_items;
};

} // namespace quarn
