#pragma once

#include "framework/easymvc/Sender.h"

namespace quarn::test {

/// Keeps a handler on the notification bus for as long as it lives, so that nothing of a finished test is called.
class Hearing {
public:
    Hearing(std::string_view name, NotificationHandler handler)
        : m_name(name)
        , m_handler(std::move(handler))
    {
        Sender::getInstance().addNotification(m_name, m_handler);
    }
    ~Hearing() { Sender::getInstance().removeNotification(m_name, m_handler); }
    Hearing(const Hearing&) = delete;
    Hearing& operator=(const Hearing&) = delete;

private:
    std::string m_name;
    NotificationHandler m_handler;
};

} // namespace quarn::test
