/*
 * Holds what all display objects share: placement within the parent, masks, conversion between
 * coordinate spaces, hit testing and news of changes. Setters report only real changes, and the
 * stage hears of them when the object is on it and no ancestor is hidden. A change of content also
 * renews the stamp by which the display list notices it. Drawing and picking both pass down the
 * tree through methods that subclasses can replace.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayList.h"
#include "runtime/display/Input.h"
#include "runtime/display/RasterCache.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace quarn {

DisplayObject::DisplayObject()
    : m_contentStamp(newContentId())
{}

DisplayObject::~DisplayObject() = default;

void DisplayObject::standFor(const DisplayObject& adopted)
{
    m_adoptedName = adopted.layoutName();
    m_symbolName = adopted.m_symbolName;
}

void DisplayObject::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(this);
}

void DisplayObject::setX(double x)
{
    change(m_position.x, x);
}

void DisplayObject::setY(double y)
{
    change(m_position.y, y);
}

// Each coordinate is checked by itself: with a NaN for x, the old x stays while y still moves.
void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale)
{
    change(m_scale.x, scale);
}

void DisplayObject::setScaleY(double scale)
{
    change(m_scale.y, scale);
}

void DisplayObject::setRotation(double degrees)
{
    change(m_rotation, degrees);
}

Matrix DisplayObject::matrix() const
{
    Matrix own = Matrix::scaling(m_scale.x, m_scale.y);
    if (m_rotation != 0)
        own = own.then(Matrix::rotation(m_rotation));
    // Scaling and rotation leave the origin in place, so the position can simply be filled in.
    own.tx = m_position.x;
    own.ty = m_position.y;
    return own;
}

// Measures the upright box in the parent's coordinates: an object of 100 by 50 turned by 90
// degrees is 50 wide.
double DisplayObject::width() const
{
    return matrix().map(localBounds()).width;
}

double DisplayObject::height() const
{
    return matrix().map(localBounds()).height;
}

// Ignores the rotation: bounds 50 wide set to 100 give a scale of 2. Empty bounds make the
// quotient infinite or NaN, which is refused, so the scale stays.
void DisplayObject::setWidth(double width)
{
    setScaleX(std::max(width, 0.0) / localBounds().width);
}

void DisplayObject::setHeight(double height)
{
    setScaleY(std::max(height, 0.0) / localBounds().height);
}

void DisplayObject::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        layoutChanged();
}

void DisplayObject::setAlpha(double alpha)
{
    change(m_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setTint(Color tint)
{
    if (std::exchange(m_tint, tint) != tint)
        layoutChanged();
}

void DisplayObject::setMask(DisplayObject* mask)
{
    // The old mask is released before the new one is marked, so that setting the same mask again
    // leaves it marked.
    if (m_mask)
        m_mask->m_isMask = false;
    m_mask = mask;
    if (mask)
        mask->m_isMask = true;
    layoutChanged();
}

Rect DisplayObject::localBounds() const
{
    return m_mask ? contentBounds().intersected(maskBounds()) : contentBounds();
}

Rect DisplayObject::getBounds(const DisplayObject* space) const
{
    if (space == this)
        return localBounds();
    if (space && space == m_parent)
        return matrix().map(localBounds());
    const Matrix fromStage = space ? space->globalMatrix().inverted().value_or(Matrix{}) : Matrix{};
    // The matrices are joined before the box is mapped. Mapping it to the stage and back would
    // enlarge the box of a turned object.
    return globalMatrix().then(fromStage).map(localBounds());
}

Point DisplayObject::localToGlobal(Point point) const
{
    return globalMatrix().map(point);
}

Point DisplayObject::globalToLocal(Point point) const
{
    return globalMatrix().inverted().value_or(Matrix{}).map(point);
}

Point DisplayObject::mousePosition() const
{
    return globalToLocal(Input::pointer());
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const
{
    // Without the flag the upright box on the stage decides, so the empty corners of a turned
    // object count. With it the content decides, but this object's own visibility and mask are not
    // checked.
    if (!shapeFlag)
        return getBounds(nullptr).contains(Point{x, y});
    return const_cast<DisplayObject*>(this)->pickContent(globalToLocal({x, y})).covered;
}

DisplayObject::Pick DisplayObject::pick(Point point)
{
    // An alpha of 0 keeps an object from being drawn, but not from being picked.
    if (!m_visible || m_isMask)
        return {};
    const auto toLocal = matrix().inverted();
    if (!toLocal)
        return {};
    const Point local = toLocal->map(point);
    return m_mask && !maskBounds().contains(local) ? Pick{} : pickContent(local);
}

EventDispatcher* DisplayObject::eventParent() const
{
    return m_parent;
}

DisplayObject::Pick DisplayObject::pickContent(Point local)
{
    return {.covered = contentBounds().contains(local)};
}

void DisplayObject::collect(DisplayList& list, const DrawState& state)
{
    list.addLeaf(*this, state);
}

void DisplayObject::contentChanged()
{
    m_contentStamp = newContentId();
    layoutChanged();
}

void DisplayObject::layoutChanged() const
{
    // The main screen goes on animating while it is hidden under another; that must cost no drawing pass.
    const DisplayObject* ancestor = m_parent;
    // The search starts at the parent, because an object that has just hidden itself must still be
    // erased.
    while (ancestor && ancestor->m_visible)
        ancestor = ancestor->m_parent;
    if (m_onStage && !ancestor)
        Stage::instance().markChanged();
}

void DisplayObject::change(double& property, double value)
{
    // NaN and infinity are dropped without notice, so they never reach a matrix through these
    // setters.
    if (std::isfinite(value) && std::exchange(property, value) != value)
        layoutChanged();
}

Matrix DisplayObject::globalMatrix() const
{
    return m_parent ? matrix().then(m_parent->globalMatrix()) : matrix();
}

// Needs a mask to be set. The mask may sit elsewhere in the tree, so its bounds are converted to
// this object's coordinates.
Rect DisplayObject::maskBounds() const
{
    return m_mask->getBounds(this);
}

} // namespace quarn
