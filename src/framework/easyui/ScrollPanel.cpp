#include "framework/easyui/ScrollPanel.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<ScrollPanel> ScrollPanel::createScrollPanelOnStage(DisplayObject* mc, ControllerClass controller)
{
    return adopt<ScrollPanel>(mc, controller);
}

ScrollPanel::ScrollPanel(DisplayObject* mc, ControllerClass controller)
    : m_scroll(this, mc, "viewport", controller)
{
    embed(mc);
}

void ScrollPanel::setRender(IScrollPanelRender* render)
{
    if (render == m_render)
        return;
    const Listener onResize{this, &ScrollPanel::paintImmediately};
    if (m_render) {
        getViewport()->removeAll();
        getController()->moveTo(0, 0);
        m_render->setOwner(nullptr);
        m_render->removeResizeListener(onResize);
        m_render->destroy();
    }
    m_render = render;
    if (render) {
        getViewport()->addChild(render->getDisplayObject());
        render->setOwner(this);
        render->addResizeListener(onResize);
    }
    repaint();
}

void ScrollPanel::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    if (m_render)
        m_render->setEnabled(enabled);
}

void ScrollPanel::destroy()
{
    Component::destroy();
    m_scroll.destroy();
    if (m_render)
        m_render->destroy();
}

void ScrollPanel::paintUI()
{
    getViewport()->fitContentSize();
    m_scroll.paint();
}

} // namespace quarn
