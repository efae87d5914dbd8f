/*
 * Maps each notification name to an ordered list of handlers and calls them synchronously.
 * Mediators take the same path as plain handlers: they are wrapped as a callback to
 * `Mediator::receive`, and the names to register or remove come from their own list.
 */
#include "framework/easymvc/Sender.h"

#include "framework/easymvc/Mediator.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace quarn {

Sender& Sender::getInstance()
{
    static Immortal<Sender> instance(First{});
    return *instance;
}

Sender::Sender()
{
    throw Error("这货不允许直接实例化");
}

void Sender::registerMediator(Mediator* mediator)
{
    for (const std::string& name : mediator->listNotifications())
        addNotification(name, mediator);
}

void Sender::unregisterMediator(Mediator* mediator)
{
    for (const std::string& name : mediator->listNotifications())
        removeNotification(name, mediator);
}

void Sender::addNotification(std::string_view name, const NotificationHandler& handler)
{
    auto& handlers = m_map[std::string(name)];
    // Handlers that have become empty are dropped here, when the name next gains a registration.
    std::erase_if(handlers, [](const NotificationHandler& known) { return !known; });
    if (std::ranges::find(handlers, handler) == handlers.end())
        handlers.push_back(handler);
}

void Sender::addNotification(std::string_view name, Mediator* mediator)
{
    addNotification(name, {mediator, &Mediator::receive});
}

void Sender::removeNotification(std::string_view name, const NotificationHandler& handler)
{
    const auto found = m_map.find(name);
    if (found == m_map.end())
        return;
    std::erase(found->second, handler);
    if (found->second.empty())
        m_map.erase(found);
}

void Sender::removeNotification(std::string_view name, Mediator* mediator)
{
    // Removal works by equality, so this must build the same pair of object and method that was
    // registered.
    removeNotification(name, {mediator, &Mediator::receive});
}

void Sender::send(const Notification& notification)
{
    const auto found = m_map.find(notification.getName());
    if (found == m_map.end())
        return;
    // The loop runs over a copy, because a handler may add or remove registrations, or erase the
    // whole map entry, while it is called. A handler that is removed during the send is still in
    // the copy.
    for (const NotificationHandler& handler : std::vector(found->second))
        handler(notification);
}

void Sender::sendNotification(std::string_view name, Any body, std::string_view type)
{
    send(Notification(name, std::move(body), type));
}

} // namespace quarn
