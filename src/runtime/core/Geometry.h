#pragma once

#include <optional>

namespace quarn {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }

    Rect intersected(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    /// The smallest rectangle of whole numbers around this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// None when the transform flattens the plane.
    std::optional<Matrix> inverted() const;
    bool isAxisAligned() const { return b == 0 && c == 0; }

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The box around the transformed rectangle.
    Rect map(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace quarn
