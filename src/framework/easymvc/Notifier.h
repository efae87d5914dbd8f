#pragma once

#include "framework/easymvc/Sender.h"

namespace quarn {

/// What mediators and proxies have in common: they send on the bus.
class Notifier : public Object {
protected:
    static void send(const Notification& notification) { Sender::getInstance().send(notification); }

    static void sendNotification(std::string_view name = {}, Any body = {}, std::string_view type = {})
    {
        Sender::getInstance().sendNotification(name, std::move(body), type);
    }
};

} // namespace quarn
