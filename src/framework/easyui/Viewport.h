#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace quarn {

/// A clipped window onto a content container. The content's position is 0 at the start and negative further on.
/// The container operations act on the content.
class Viewport : public Sprite {
public:
    /// Takes the placed object's place and size, and drops it.
    static Ref<Viewport> createViewportOnStage(DisplayObject* mc);
    Viewport();

    Sprite* getContent() const { return m_content; }

    /// The window's size. Setting it scales nothing, and shows at the next `paintImmediately`.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect getViewportRect() const { return {0, 0, width(), height()}; }

    /// Lets the window shrink to a smaller content.
    void setFitContentWidth(bool fit) { m_fitContentWidth = fit; }
    bool isFitContentWidth() const { return m_fitContentWidth; }
    void setFitContentHeight(bool fit) { m_fitContentHeight = fit; }
    bool isFitContentHeight() const { return m_fitContentHeight; }

    /// With `checkRect` the position is clamped so that the content covers the window.
    void setContentXY(double x, double y, bool checkRect = true);
    void setContentSize(double width, double height);
    /// Takes as the content's size how far its children reach.
    void fitContentSize();
    /// The content's position, and the size last set.
    Rect getContentRect() const { return {m_content->x(), m_content->y(), m_contentSize.x, m_contentSize.y}; }

    bool isContentWidthInViewportRect() const { return m_contentSize.x < width(); }
    bool isContentHeightInViewportRect() const { return m_contentSize.y < height(); }
    /// The nearest content position that leaves no part of the window uncovered; 0 for a small content.
    double getContentXInViewportRect(double x) const;
    double getContentYInViewportRect(double y) const;

    void addChild(DisplayObject* child) override { m_content->addChild(child); }
    void addChildAt(DisplayObject* child, int index) override { m_content->addChildAt(child, index); }
    void removeChild(DisplayObject* child) override { m_content->removeChild(child); }
    void removeChildAt(int index) override { m_content->removeChildAt(index); }
    int numChildren() const override { return m_content->numChildren(); }
    DisplayObject* getChildAt(int index) const override { return m_content->getChildAt(index); }
    DisplayObject* getChildByName(std::string_view name) const override { return m_content->getChildByName(name); }
    int getChildIndex(const DisplayObject* child) const override { return m_content->getChildIndex(child); }
    void addAll(const std::vector<Ref<DisplayObject>>& childList);
    void removeAll() { m_content->removeChildren(); }

    /// Brings the mask, and the area that takes input, to the window's size.
    void paintImmediately();
    void destroy() { removeAll(); }

private:
    Ref<Shape> m_maskShape;
    Ref<Sprite> m_content;
    Point m_maskSize;
    Point m_contentSize;
    bool m_fitContentWidth = false;
    bool m_fitContentHeight = false;
};

} // namespace quarn
