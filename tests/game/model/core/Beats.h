#pragma once

#include "game/model/core/CountdownDispatcher.h"
#include "game/model/core/Timer.h"

#include <string>
#include <vector>

namespace quarn::test {

/// Turns the clock by so many beats of the model clock.
inline void beat(int count = 1)
{
    Loop::advance(static_cast<Millis>(count) * Timer::DELAY);
}

/// Writes down the types of the events that it hears.
class EventLog : public Object {
public:
    Listener listener() { return {this, &EventLog::_onEvent}; }

    static Ref<EventLog> of(CountdownDispatcher* countdown)
    {
        auto log = make<EventLog>();
        countdown->addStartListener(log->listener());
        countdown->addTickerListener(log->listener());
        countdown->addCompletedListener(log->listener());
        countdown->addStopListener(log->listener());
        return log;
    }

    /// What it has heard since the last call.
    std::vector<std::string> take() { return std::exchange(m_types, {}); }

private:
    void _onEvent(Event& event) { m_types.push_back(event.type()); }

    std::vector<std::string> m_types;
};

} // namespace quarn::test
