/*
 * Keeps a whole-pixel logical position apart from the place where the sprite is drawn, which a
 * flip shifts by twice the pivot. With pixel interaction on, listeners of high priority stop
 * pointer events over transparent pixels. Between roll-over and roll-out a tracker follows the
 * moves, and when the pointer crosses from opaque to transparent or back, it changes the tint and
 * sends a roll event.
 */
#include "framework/bmp/BmpDisplayObject.h"

#include "framework/easyui/UIManager.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Input.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

/// Ahead of every ordinary listener, so that a transparent pixel can stop the event.
constexpr int EventPriority = 100000;

} // namespace

BmpDisplayObject::BmpDisplayObject(std::size_t layerCount, const Rect& innerRect)
    : m_innerRect(innerRect)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    while (m_layers.size() < layerCount)
        Sprite::addChild(m_layers.emplace_back(make<Bitmap>()));
}

void BmpDisplayObject::destroy()
{
    for (Bitmap* layer : m_layers)
        layer->setBitmapData(nullptr);
    removeChildren();
    // Comes last, since the parent may hold the last reference.
    removeFromParent();
}

void BmpDisplayObject::setXY(double x, double y)
{
    m_currentX = toInt(x);
    m_currentY = toInt(y);
    updateXY();
}

void BmpDisplayObject::stopDrag()
{
    Sprite::stopDrag();
    // Takes off the shift that `updateXY` adds, so that the next update leaves the object where it
    // was dropped. Flipped horizontally with pivot 50, a displayed x of 130 is stored as 30.
    m_currentX = toInt(getDisplayedX() - flipShift().x);
    m_currentY = toInt(getDisplayedY() - flipShift().y);
}

void BmpDisplayObject::setHorizontalFlip(bool flip)
{
    DisplayObjectUtils::horizontalFlip(this, flip);
    updateXY();
}

void BmpDisplayObject::setVerticalFlip(bool flip)
{
    DisplayObjectUtils::verticalFlip(this, flip);
    updateXY();
}

Point BmpDisplayObject::getPoint(int x, int y) const
{
    // Flipped horizontally with pivot 50, x 20 shows at 2 * 50 - 20 = 80.
    return {std::trunc(isHorizontalFlip() ? flipShift().x - x : x),
            std::trunc(isVerticalFlip() ? flipShift().y - y : y)};
}

// A flip mirrors about the origin; this shift moves the mirror to the pivot.
Point BmpDisplayObject::flipShift() const
{
    return {isHorizontalFlip() ? 2 * m_pivot.x : 0, isVerticalFlip() ? 2 * m_pivot.y : 0};
}

void BmpDisplayObject::updateXY()
{
    // A pivot may be fractional, so the sum is cut to a whole pixel after the shift: position 10
    // with pivot 20.3 gives 50.6 and is drawn at 50.
    Sprite::setX(std::trunc(m_currentX + flipShift().x));
    Sprite::setY(std::trunc(m_currentY + flipShift().y));
}

bool BmpDisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const
{
    if (!shapeFlag)
        return Sprite::hitTestPoint(x, y);
    return std::ranges::any_of(m_layers, [&](const Bitmap* layer) {
        const Point local = layer->globalToLocal({x, y});
        const BitmapData* pixels = layer->bitmapData();
        // The bounds are checked first, so that pixels are read only inside the picture. The shift
        // by 24 leaves the alpha byte, and every value above 0 is a hit.
        return pixels && pixels->rect().contains(local)
               && pixels->getPixel32(toInt(local.x), toInt(local.y)) >> 24 != 0;
    });
}

bool BmpDisplayObject::isPointTransparent() const
{
    return !hitTestPoint(Input::pointer().x, Input::pointer().y, true);
}

void BmpDisplayObject::setPixelInteractiveEnabled(bool enabled)
{
    // A repeated call ends here and does not add the listeners a second time.
    if (std::exchange(m_pixelInteractiveEnabled, enabled) == enabled)
        return;
    setMouseEnabled(enabled);
    if (!enabled) {
        m_input.clear();
        _onRollout();
        return;
    }
    const PointerTypes& types = PointerEvent::types();
    for (const std::string_view type : {types.tap, types.press, types.release, types.move})
        m_input.add(this, type, {this, &BmpDisplayObject::_onPointer}, EventPriority);
    const bool touch = UIManager::isTouchMode();
    m_input.add(this, touch ? types.over : types.rollOver, {this, &BmpDisplayObject::_onRollover}, EventPriority);
    m_input.add(this, touch ? types.out : types.rollOut, {this, &BmpDisplayObject::_onRollout}, EventPriority);
}

void BmpDisplayObject::showRollover(bool rollover)
{
    if (std::exchange(m_isRollover, rollover) == rollover)
        return;
    // Read just before the tint is replaced, so that roll-out can restore it. Without rollover
    // filters this same tint is set again and nothing changes to the eye.
    if (rollover)
        m_originalFilters = tint();
    setTint(rollover ? m_rolloverFilters.value_or(m_originalFilters) : m_originalFilters);
}

void BmpDisplayObject::_onPointer(Event& event)
{
    if (isPointTransparent())
        event.stopImmediatePropagation();
}

void BmpDisplayObject::_onRollover(Event& event)
{
    if (m_announcing)
        return;
    _onPointer(event);
    showRollover(!isPointTransparent());
    // The higher priority lets the tracker see a move before `_onPointer` stops it over a
    // transparent pixel.
    m_tracker.add(this, PointerEvent::types().move, {this, &BmpDisplayObject::_onTrackMove}, EventPriority + 10);
}

void BmpDisplayObject::_onRollout()
{
    if (m_announcing)
        return;
    showRollover(false);
    m_tracker.clear();
}

void BmpDisplayObject::_onTrackMove(const PointerEvent& move)
{
    const bool opaque = !isPointTransparent();
    if (opaque == m_isRollover)
        return;
    showRollover(opaque);

    PointerEvent roll(opaque ? PointerEvent::types().rollOver : PointerEvent::types().rollOut);
    roll.stagePosition = move.stagePosition;
    roll.localPosition = mousePosition();
    roll.buttonDown = move.buttonDown;
    roll.delta = move.delta;
    // Without the flag, a roll-out sent from here could reach `_onRollout` and clear the tracker,
    // and the pointer's return to an opaque pixel would go unnoticed.
    m_announcing = true;
    guarded([&] { dispatchEvent(roll); });
    m_announcing = false;
}

} // namespace quarn
