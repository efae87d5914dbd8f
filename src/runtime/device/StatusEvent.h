#pragma once

#include "runtime/events/Event.h"

namespace quarn {

/// What a native extension reports: a code, and a level text that carries its data.
class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : Event(STATUS)
        , m_code(std::move(code))
        , m_level(std::move(level))
    {}

    const std::string& code() const { return m_code; }
    const std::string& level() const { return m_level; }

private:
    std::string m_code;
    std::string m_level;
};

} // namespace quarn
