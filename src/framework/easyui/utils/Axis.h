/*
 * Picks the x or the y side of points, rectangles and display objects by one flag, so that callers
 * can loop over both directions or keep one as a setting.
 */
#pragma once

#include "runtime/display/DisplayObject.h"

namespace quarn {

/// The horizontal or the vertical direction, so that a layout is written once for both.
struct Axis {
    bool vertical = false;

    Axis across() const { return {!vertical}; }

    double of(Point point) const { return vertical ? point.y : point.x; }
    double start(const Rect& rect) const { return vertical ? rect.y : rect.x; }
    double length(const Rect& rect) const { return vertical ? rect.height : rect.width; }

    double start(const DisplayObject* object) const { return vertical ? object->y() : object->x(); }
    double length(const DisplayObject* object) const { return vertical ? object->height() : object->width(); }
    // Const, since it changes the object and not the axis.
    void setStart(DisplayObject* object, double start) const { vertical ? object->setY(start) : object->setX(start); }
    void setLength(DisplayObject* object, double length) const
    {
        // Goes through the object's own setters, so a `Viewport` gets a new window size and is not
        // scaled.
        vertical ? object->setHeight(length) : object->setWidth(length);
    }
};

} // namespace quarn
