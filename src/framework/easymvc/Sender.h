#pragma once

#include "framework/easymvc/Notification.h"

#include <map>

namespace quarn {

class Mediator;

/// The one notification bus. It delivers at once, depth first and in the order of registration, to the handlers that
/// were registered when the notification was sent. It keeps no handler's object alive and catches nothing.
class Sender {
public:
    static Sender& getInstance();
    /// Throws: there is only the one bus.
    Sender();

    void registerMediator(Mediator* mediator);
    void unregisterMediator(Mediator* mediator);

    /// A handler that is already registered for the name keeps its place.
    void addNotification(std::string_view name, const NotificationHandler& handler);
    void addNotification(std::string_view name, Mediator* mediator);
    void removeNotification(std::string_view name, const NotificationHandler& handler);
    void removeNotification(std::string_view name, Mediator* mediator);

    void send(const Notification& notification);
    void sendNotification(std::string_view name = {}, Any body = {}, std::string_view type = {});

private:
    friend class Immortal<Sender>;

    struct First {};
    explicit Sender(First) {}

    std::map<std::string, std::vector<NotificationHandler>, std::less<>> m_map;
};

} // namespace quarn
