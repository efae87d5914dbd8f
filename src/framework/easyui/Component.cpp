/*
 * Runs the deferred painting of widgets around one flag, m_painted, which is false while a paint
 * is owed. Asking for a repaint clears the flag and queues the widget, and paint sets it again
 * only on the stage. A widget that was queued while off the stage therefore still owes its paint,
 * and stageChanged queues it anew on arrival.
 */
#include "framework/easyui/Component.h"

#include "framework/easyui/RepaintManager.h"

namespace quarn {

Component::Component()
{
    repaint();
}

void Component::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    setMouseEnabled(enabled);
    repaint();
}

void Component::repaint()
{
    m_painted = false;
    RepaintManager::addRepaintComponent(this);
}

void Component::paintImmediately()
{
    m_painted = false;
    paint();
}

void Component::paint()
{
    if (m_painted || m_destroyed || !isOnStage())
        return;
    // Set before paintUI, so a repaint asked for while drawing is kept for another batch.
    m_painted = true;
    paintUI();
}

void Component::paintWithin(DisplayObject& root)
{
    if (auto* widget = as<Component>(&root))
        widget->paint();
    if (const auto* container = as<Sprite>(&root)) {
        // Copied because painting a child may add or remove siblings.
        for (DisplayObject* child : std::vector(container->children()))
            paintWithin(*child);
    }
}

void Component::stageChanged()
{
    if (isOnStage() && !m_painted)
        repaint();
}

void Component::embed(DisplayObject* placed)
{
    placed->setPosition(0, 0);
    addChild(placed);
}

Silence::~Silence()
{
    for (Component* widget : m_silenced)
        widget->setDispatchEnabled(true);
}

void Silence::silence(Component* widget)
{
    // A widget that is already silent is left out, so an inner Silence does not switch it on
    // before the outer one ends.
    if (!widget || !widget->isDispatchEnabled())
        return;
    widget->setDispatchEnabled(false);
    m_silenced.emplace_back(widget);
}

} // namespace quarn
