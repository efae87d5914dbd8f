/*
 * Ties a view to the notifications that concern it. Each listed name is stored with its optional
 * handler and registered on the bus under the single entry point `receive`, which checks the
 * view's state and then looks the handler up by name. As the lookup happens at delivery, a handler
 * can be replaced without touching the bus.
 */
#include "framework/easymvc/Mediator.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace quarn {

// The wrapper drops the mediator argument, so that free handlers and member methods share one
// stored type.
Mediator::Interest::Interest(std::string_view name, const NotificationHandler& handler)
    : m_name(name)
    , m_handle([handler](Mediator&, const Notification& notification) { handler(notification); })
{}

Mediator::Mediator(Ref<DisplayObject> view, const std::vector<std::string_view>& names)
    : m_viewComponent(std::move(view))
{
    for (const std::string_view name : names)
        add(name);
}

Mediator::Mediator(Ref<DisplayObject> view, std::initializer_list<Interest> interests)
    : m_viewComponent(std::move(view))
{
    listen(interests);
}

std::vector<std::string> Mediator::listNotifications() const
{
    std::vector<std::string> names;
    for (const Interest& interest : m_interests)
        names.push_back(interest.m_name);
    return names;
}

void Mediator::destroy()
{
    // The bus entries are found through the list of interests, which itself stays filled.
    Sender::getInstance().unregisterMediator(this);
    m_viewComponent = nullptr;
}

double Mediator::getWidth() const
{
    return m_viewComponent ? m_viewComponent->width() : 0;
}

double Mediator::getHeight() const
{
    return m_viewComponent ? m_viewComponent->height() : 0;
}

MovieClip& Mediator::clip() const
{
    auto* view = as<MovieClip>(m_viewComponent);
    if (!view)
        throw Error("the mediator's view is no clip");
    return *view;
}

void Mediator::listen(std::initializer_list<Interest> interests)
{
    for (const Interest& interest : interests)
        add(interest);
}

void Mediator::add(const Interest& interest)
{
    const auto known = std::ranges::find(m_interests, interest.m_name, &Interest::m_name);
    if (known != m_interests.end())
        *known = interest;
    else
        m_interests.push_back(interest);
    // The interest is stored first, so `receive` can find it from the moment the bus knows the
    // name. For a known name the bus ignores the repeat.
    Sender::getInstance().addNotification(interest.m_name, this);
}

void Mediator::receive(const Notification& notification)
{
    if (!m_alwaysHandleNotification && !(m_viewComponent && m_viewComponent->isOnStage()))
        return;
    const auto interest = std::ranges::find(m_interests, notification.getName(), &Interest::m_name);
    if (interest == m_interests.end() || !interest->m_handle)
        return handleNotification(notification);
    // Listing more names can reallocate `m_interests`, which would destroy the function while it
    // runs; the copy outlives that.
    const auto handle = interest->m_handle; // the handler may list more names
    handle(*this, notification);
}

} // namespace quarn
