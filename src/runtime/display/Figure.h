#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/display/Color.h"

#include <vector>

namespace quarn {

class Canvas;
struct DrawState;

/// Nothing, one colour, or a gradient of evenly spaced colours.
struct Paint {
    enum class Direction { Down, Across, Radial };

    std::vector<Color> colors;
    Direction direction = Direction::Down;
};

/// An unchanging vector drawing, shared by the shapes that show it and cached once for each pixel size.
class Figure : public Object {
public:
    /// A box is scaled in nine slices: however it is stretched, its corners and its edge keep their size.
    enum class Kind { Box, Ellipse, Path };

    struct PathStep {
        enum class Verb { Move, Line, Curve, Close } verb;
        std::vector<Point> points;
    };

    struct Look {
        Kind kind = Kind::Box;
        Rect bounds;
        Paint fill;
        Paint edge;
        double edgeWidth = 1;
        double dash = 0;
        /// How far the top left and bottom right corners of a box are cut off; or, instead, how round all four are.
        double cut = 0;
        double radius = 0;
        std::vector<PathStep> path;
    };

    explicit Figure(Look look);
    ~Figure() override;

    const Rect& bounds() const { return m_look.bounds; }
    /// Whether it hides everything within its bounds.
    bool isOpaque() const;
    void paint(Canvas& canvas, const DrawState& state) const;

private:
    Look m_look;
    std::uint64_t m_content;
};

} // namespace quarn
