#pragma once

#include "framework/utils/Subscriptions.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

#include <optional>

namespace quarn {

class PointerEvent;

/// Bitmap layers at a whole-pixel position, which can be mirrored about a pivot. It takes no pointer input unless
/// pixel interaction is on, and then only where a layer is not transparent.
class BmpDisplayObject : public Sprite {
public:
    /// An object of one empty layer.
    BmpDisplayObject()
        : BmpDisplayObject(1, {})
    {}

    /// Empties the layers and leaves the parent.
    virtual void destroy();

    /// The logical position, which a flip does not change.
    double x() const override { return m_currentX; }
    double y() const override { return m_currentY; }
    void setX(double x) override { setXY(x, m_currentY); }
    void setY(double y) override { setXY(m_currentX, y); }
    void setXY(double x, double y);
    /// Where the object's origin really stands.
    double getDisplayedX() const { return Sprite::x(); }
    double getDisplayedY() const { return Sprite::y(); }
    void stopDrag() override;

    /// The nominal size, which cannot be set.
    double width() const override { return m_innerRect.width; }
    double height() const override { return m_innerRect.height; }
    void setWidth(double) override {}
    void setHeight(double) override {}

    void setHorizontalFlip(bool flip);
    bool isHorizontalFlip() const { return scaleX() == -1; }
    void setVerticalFlip(bool flip);
    bool isVerticalFlip() const { return scaleY() == -1; }
    /// A new pivot counts from the next move or flip.
    void setPivotX(double pivotX) { m_pivot.x = pivotX; }
    double getPivotX() const { return m_pivot.x; }
    void setPivotY(double pivotY) { m_pivot.y = pivotY; }
    double getPivotY() const { return m_pivot.y; }
    /// Where a local point shows under the present flips.
    Point getPoint(int x, int y) const;

    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
    void setPixelInteractiveEnabled(bool enabled);
    bool isPixelInteractiveEnabled() const { return m_pixelInteractiveEnabled; }
    /// The tint while the pointer is over a pixel that is not transparent.
    void setRolloverFilters(std::optional<Color> tint) { m_rolloverFilters = tint; }
    std::optional<Color> getRolloverFilters() const { return m_rolloverFilters; }

protected:
    BmpDisplayObject(std::size_t layerCount, const Rect& innerRect);

    /// The bottom one first.
    const std::vector<Ref<Bitmap>>& layers() const { return m_layers; }
    void updateXY();
    bool isPointTransparent() const;

private:
    Point flipShift() const;
    void showRollover(bool rollover);
    void _onPointer(Event& event);
    void _onRollover(Event& event);
    void _onRollout();
    void _onTrackMove(const PointerEvent& move);

    std::vector<Ref<Bitmap>> m_layers;
    Rect m_innerRect;
    int m_currentX = 0;
    int m_currentY = 0;
    Point m_pivot;
    bool m_pixelInteractiveEnabled = false;
    bool m_isRollover = false;
    /// The object is sending a roll event of its own, which its handlers must not take for the runtime's.
    bool m_announcing = false;
    Color m_originalFilters;
    std::optional<Color> m_rolloverFilters;
    Subscriptions m_input;
    Subscriptions m_tracker;
};

} // namespace quarn
