#pragma once

#include "runtime/display/Sprite.h"

namespace quarn {

/// A stack of children of which only the newest few are displayed; the others stay alive off the stage.
/// The container operations answer for the whole stack, oldest first.
class ViewStack : public Sprite {
public:
    /// Takes the placed object's place, and drops it.
    static Ref<ViewStack> createViewStackOnStage(DisplayObject* mc);
    explicit ViewStack(int maxNumChildren = 1)
        : m_maxNumChildren(maxNumChildren)
    {}

    /// How many entries are displayed. A number below 1 is ignored.
    void setMaxNumChildren(int maxNumChildren);
    int getMaxNumChildren() const { return m_maxNumChildren; }
    int getDisplayedNumChilren() const { return static_cast<int>(children().size()); }

    /// Pushes. An entry that is already there leaves the display and comes back on top.
    void addChild(DisplayObject* child) override;
    void addChildAt(DisplayObject* child, int) override { addChild(child); }
    /// Uncovers the entries beneath, except those that another container has taken.
    void removeChild(DisplayObject* child) override;
    void removeChildAt(int index) override { removeChild(getChildAt(index)); }
    void removeAll();
    /// Empties the stack and takes it off its parent.
    void destroy();

    int numChildren() const override { return static_cast<int>(m_childList.size()); }
    DisplayObject* getChildAt(int index) const override;
    DisplayObject* getChildByName(std::string_view name) const override;
    int getChildIndex(const DisplayObject* child) const override;
    /// True for an entry, displayed or not.
    bool contains(const DisplayObject* child) const override { return getChildIndex(child) >= 0; }

private:
    void takeOut(DisplayObject* child);
    void hideAll();
    void uncover();

    int m_maxNumChildren;
    std::vector<Ref<DisplayObject>> m_childList;
};

} // namespace quarn
