#pragma once

#include "runtime/display/DisplayObject.h"

namespace quarn {

class Figure;

/// Shows one vector figure. It takes no input itself: a hit goes to its parent, even where the fill is transparent.
class Shape : public DisplayObject {
public:
    explicit Shape(const Figure* figure);
    /// A filled rectangle from the origin.
    Shape(double width, double height, Color fill);
    ~Shape() override;

protected:
    Rect contentBounds() const override;
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isOpaque() const override;

private:
    Ref<const Figure> m_figure;
};

} // namespace quarn
