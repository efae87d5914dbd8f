#pragma once

#include "runtime/display/DisplayObject.h"

namespace quarn {

class MovieClip;
class TextField;

/// A display container. It owns its children; the last is drawn on top.
/// `Event::ADDED_TO_STAGE` and `REMOVED_FROM_STAGE` reach every descendant inside the call that moves it, after the
/// move.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    /// Takes the child from its old parent. One that is already here only changes its place. The index is clamped.
    virtual void addChild(DisplayObject* child);
    virtual void addChildAt(DisplayObject* child, int index);
    /// These do nothing for what is no child. Hold a `Ref` to keep the child alive.
    virtual void removeChild(DisplayObject* child);
    virtual void removeChildAt(int index);
    void removeChildren();

    virtual int numChildren() const;
    /// Null, or -1, when there is none.
    virtual DisplayObject* getChildAt(int index) const;
    virtual DisplayObject* getChildByName(std::string_view name) const;
    virtual int getChildIndex(const DisplayObject* child) const;
    /// True for the container itself and for every descendant.
    virtual bool contains(const DisplayObject* object) const;
    /// The children as displayed, whatever a subclass makes of the operations above.
    const std::vector<Ref<DisplayObject>>& children() const { return m_children; }

    /// The parts that a layout must have, by name or by a path such as "row0/nameTxt".
    /// Never null: a part that is missing, or of another kind, is an `Error`.
    DisplayObject* child(std::string_view path) const;
    MovieClip* clip(std::string_view path) const;
    TextField* text(std::string_view path) const;

    /// When off, the container is the target for whatever hits its descendants.
    bool isMouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    /// Shows the hand cursor over the container.
    bool isButtonMode() const { return m_buttonMode; }
    void setButtonMode(bool enabled) { m_buttonMode = enabled; }
    /// A fully transparent background: it is measured and hit, but draws nothing.
    void setHitArea(const Rect& area) { m_hitArea = area; }

    /// Lets the container follow the pointer.
    void startDrag();
    virtual void stopDrag();

protected:
    Rect contentBounds() const override;
    Pick pickContent(Point local) override;
    void collect(DisplayList& list, const DrawState& state) override;

    /// Runs after a child has left, by whatever road.
    virtual void childRemoved(DisplayObject&) {}

    void insertChild(DisplayObject* child, int index);
    void detachChild(DisplayObject* child);

private:
    static void setOnStage(DisplayObject& root, bool onStage);

    std::vector<Ref<DisplayObject>> m_children;
    Rect m_hitArea;
    bool m_mouseChildren = true;
    bool m_buttonMode = false;
};

} // namespace quarn
