/*
 * Keeps the pointer clip and two sets of listeners, those of the present step and the lasting
 * ones. `stop` drops the first set, and `destroy` drops both and the pointer. A null pointer then
 * marks the end: pointing and listening do nothing from there on, so a handler that still runs
 * late cannot bring the guide back.
 */
#include "game/view/task/guide/Guider.h"

#include "framework/easymvc/Sender.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "game/plaf/MessageBox.h"
#include "runtime/library/Library.h"

namespace quarn {

Guider::Guider(std::string_view symbol)
    : m_pointer(Library::create(symbol))
{
    // The pointer lies over the very thing to be clicked, so it must let the mouse through.
    m_pointer->setMouseEnabled(false);
    m_pointer->setMouseChildren(false);
}

Guider::~Guider() = default;

void Guider::stop()
{
    for (const auto& [name, handler] : std::exchange(m_stepNotifications, {}))
        Sender::getInstance().removeNotification(name, handler);
    m_stepEvents.clear();
    if (m_pointer)
        m_pointer->gotoAndStop(1);
}

// `stop` comes first, while the pointer is still there to be blanked. The local reference keeps
// the clip alive until it has left its parent.
void Guider::destroy()
{
    stop();
    m_lastingEvents.clear();
    if (const Ref<MovieClip> pointer = std::exchange(m_pointer, nullptr)) {
        DisplayObjectUtils::stopAll(pointer);
        pointer->removeFromParent();
    }
}

void Guider::point(Sprite* panel, std::string_view label, Point position)
{
    if (!m_pointer || !panel)
        return;
    m_pointer->setPosition(position.x, position.y);
    m_pointer->gotoAndStop(label);
    panel->addChild(m_pointer);
}

// The name is kept as a view until the step is left, so it must outlive the step, as a constant
// does.
void Guider::on(std::string_view notification, const NotificationHandler& handler)
{
    if (!m_pointer)
        return;
    Sender::getInstance().addNotification(notification, handler);
    m_stepNotifications.emplace_back(notification, handler);
}

void Guider::on(EventDispatcher* source, std::string_view type, const Listener& listener)
{
    if (m_pointer && source)
        m_stepEvents.add(source, type, listener);
}

void Guider::onLeaving(DisplayObject* panel, const Listener& listener)
{
    on(panel, Event::REMOVED_FROM_STAGE, listener);
}

void Guider::always(EventDispatcher* source, std::string_view type, const Listener& listener)
{
    if (m_pointer && source)
        m_lastingEvents.add(source, type, listener);
}

void Guider::dismissMessageOn(std::string_view success)
{
    on(success, &MessageBox::close);
}

} // namespace quarn
