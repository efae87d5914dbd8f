#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/Color.h"
#include "runtime/events/EventDispatcher.h"

namespace quarn {

class Canvas;
class DisplayList;
class Sprite;
class Stage;
struct DrawState;

/// Anything that can stand in the display list. Setters ignore numbers that are not finite.
class DisplayObject : public EventDispatcher {
public:
    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    /// The library symbol that this is an instance of, or "".
    const std::string& symbolName() const { return m_symbolName; }
    void setSymbolName(std::string_view name) { m_symbolName = name; }
    /// A widget calls this for the clip that it adopts, so that the test driver finds it by that clip's names.
    void standFor(const DisplayObject& adopted);
    /// The name, or that of the adopted clip.
    const std::string& layoutName() const { return m_adoptedName.empty() ? m_name : m_adoptedName; }

    Sprite* parent() const { return m_parent; }
    /// A hidden object is still on the stage.
    bool isOnStage() const { return m_onStage; }
    virtual void removeFromParent();

    virtual double x() const { return m_position.x; }
    virtual double y() const { return m_position.y; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    double scaleX() const { return m_scale.x; }
    double scaleY() const { return m_scale.y; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    /// Degrees, clockwise about the object's origin.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    /// From the object's own coordinates to its parent's.
    Matrix matrix() const;

    /// The measured size in the parent's coordinates. Setting it scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// Multiplies into every descendant. A fully transparent object is still hit.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    /// The runtime's one filter: a colour laid over the pixels of the object and its descendants, as strong as its
    /// alpha.
    Color tint() const { return m_tint; }
    void setTint(Color tint);
    /// Clips drawing, measuring and input to the bounds of `mask`, a child or sibling that is itself no longer drawn.
    DisplayObject* mask() const { return m_mask; }
    void setMask(DisplayObject* mask);

    /// Whether the object can be the target of pointer events. If not, they go to a sibling beneath or to its parent.
    bool isMouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }

    /// What the object covers in its own coordinates. Hidden children count, what a mask cuts off does not.
    Rect localBounds() const;
    /// The bounds in the coordinates of another object; null stands for the stage.
    Rect getBounds(const DisplayObject* space) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Where the pointer is, in the object's own coordinates.
    Point mousePosition() const;
    /// Tests a stage point against the bounding box, or with `shapeFlag` against what is drawn.
    virtual bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    /// The outcome of a hit test: nothing, something that takes no input itself (`covered`), or a target.
    struct Pick {
        bool covered = false;
        DisplayObject* target = nullptr;
    };
    /// Finds what lies under a point given in the parent's coordinates.
    Pick pick(Point point);

protected:
    DisplayObject();
    ~DisplayObject() override;

    EventDispatcher* eventParent() const override;

    virtual Rect contentBounds() const = 0;
    virtual Pick pickContent(Point local);
    /// Runs when the object has arrived on the stage or left it, before any listener hears of that.
    virtual void stageChanged() {}

    /// Adds what the object draws to the list. By default that is the object itself, drawn by `paint`.
    virtual void collect(DisplayList& list, const DrawState& state);
    virtual void paint(Canvas&, const DrawState&) const {}
    virtual bool isOpaque() const { return false; }
    /// Says that `paint` would now draw something else.
    void contentChanged();
    /// Unique to this object and its present content.
    std::uint64_t contentStamp() const { return m_contentStamp; }
    /// Says that something moved, appeared or vanished.
    void layoutChanged() const;

private:
    friend class DisplayList;
    friend class Sprite;
    friend class Stage;

    void change(double& property, double value);
    Matrix globalMatrix() const;
    Rect maskBounds() const;

    std::string m_name;
    std::string m_symbolName;
    std::string m_adoptedName;
    Sprite* m_parent = nullptr;
    Point m_position;
    Point m_scale{1, 1};
    double m_rotation = 0;
    double m_alpha = 1;
    Color m_tint = Color::transparent();
    Ref<DisplayObject> m_mask;
    std::uint64_t m_contentStamp;
    std::size_t m_listPosition = 0;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_isMask = false;
    bool m_mouseEnabled = true;
};

} // namespace quarn
