/*
 * Shows a movable content sprite through a mask. Sizes are first stored as numbers, and
 * `paintImmediately` then applies them to the mask and the hit area. With a fit flag set, the
 * window's size also depends on the content's, so a new content size needs a repaint too.
 */
#include "framework/easyui/Viewport.h"

#include "framework/easyui/Adoption.h"
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

double covering(double position, double window, double content)
{
    // The test also keeps the clamp's lower bound below its upper one. With a window of 100 and a
    // content of 250, positions 20, -80 and -200 become 0, -80 and -150.
    return content > window ? std::clamp(position, window - content, 0.0) : 0;
}

} // namespace

Ref<Viewport> Viewport::createViewportOnStage(DisplayObject* mc)
{
    const Vacancy vacancy(mc);
    auto viewport = make<Viewport>();
    viewport->setWidth(mc->width());
    viewport->setHeight(mc->height());
    viewport->paintImmediately();
    vacancy.fill(viewport);
    return viewport;
}

Viewport::Viewport()
    : m_maskShape(make<Shape>(1, 1, Color{}))
    , m_content(make<Sprite>())
{
    // `addChild` is overridden to forward to the content, so the viewport's own two children must
    // go in another way.
    insertChild(m_maskShape, 0);
    insertChild(m_content, 1);
    setMask(m_maskShape);
}

double Viewport::width() const
{
    return m_fitContentWidth ? std::min(m_contentSize.x, m_maskSize.x) : m_maskSize.x;
}

double Viewport::height() const
{
    return m_fitContentHeight ? std::min(m_contentSize.y, m_maskSize.y) : m_maskSize.y;
}

void Viewport::setWidth(double width)
{
    m_maskSize.x = toInt(width);
}

void Viewport::setHeight(double height)
{
    m_maskSize.y = toInt(height);
}

void Viewport::setContentXY(double x, double y, bool checkRect)
{
    if (checkRect)
        m_content->setPosition(getContentXInViewportRect(x), getContentYInViewportRect(y));
    else
        m_content->setPosition(x, y);
}

void Viewport::setContentSize(double width, double height)
{
    m_contentSize = {width, height};
    m_content->setHitArea({0, 0, width, height}); // a drag may begin in the gap between two cells
}

void Viewport::fitContentSize()
{
    m_content->setHitArea({});
    const Rect bounds = m_content->localBounds();
    // The size is counted from 0, not from the leftmost child: children that span 10 to 110 give a
    // width of 110.
    setContentSize(bounds.right(), bounds.bottom());
}

double Viewport::getContentXInViewportRect(double x) const
{
    return covering(x, width(), m_contentSize.x);
}

double Viewport::getContentYInViewportRect(double y) const
{
    return covering(y, height(), m_contentSize.y);
}

void Viewport::addAll(const std::vector<Ref<DisplayObject>>& childList)
{
    for (DisplayObject* item : childList)
        addChild(item);
}

void Viewport::paintImmediately()
{
    // The mask is a 1 by 1 shape, so its scale equals the window's size.
    m_maskShape->setScaleX(width());
    m_maskShape->setScaleY(height());
    setHitArea(getViewportRect());
}

} // namespace quarn
