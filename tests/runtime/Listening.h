#pragma once

#include "runtime/events/EventDispatcher.h"

namespace quarn::test {

/// Keeps a listener on an object, such as the stage, for as long as it lives, so that nothing of a finished test is
/// called.
class Listening {
public:
    Listening(EventDispatcher& target, std::string_view type, Listener listener)
        : m_target(target)
        , m_type(type)
        , m_listener(std::move(listener))
    {
        m_target.addEventListener(m_type, m_listener);
    }
    ~Listening() { m_target.removeEventListener(m_type, m_listener); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    EventDispatcher& m_target;
    std::string m_type;
    Listener m_listener;
};

} // namespace quarn::test
