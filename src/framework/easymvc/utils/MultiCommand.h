#pragma once

#include "framework/easymvc/Notification.h"
#include "runtime/time/Loop.h"

#include <deque>

namespace quarn {

/// An ordered chain of calls, in which a step may wait for a notification before the next one runs.
/// It holds itself while it runs.
class MultiCommand : public Object {
public:
    /// A step with a name ends when either name is sent after its call has returned; a fault goes on like a result.
    /// After a step without names the next one follows 5 ms later. Ignored while the chain runs.
    void addCommand(const Callback<>& command, std::string_view onResult = {}, std::string_view onFault = {});
    /// Removes the first step with this callback. Ignored while the chain runs.
    void removeCommand(const Callback<>& command);

    /// Calls the first step at once. Ignored while the chain runs.
    void run();
    bool isRunning() const { return m_self != nullptr; }
    /// Stops the chain and empties it; it may be filled and run again.
    void destroy();

private:
    struct Command {
        Callback<> command;
        std::vector<std::string> awaited;
    };

    void runHead();
    void waitForHead();
    void stopWaiting();

    std::deque<Command> m_list;
    Ref<MultiCommand> m_self;
    TimerId m_timeoutID = TimerId::None;
    NotificationHandler m_waiter;
    /// Changes whenever a step is left, so that nothing that belongs to that step can move the chain again.
    int m_step = 0;
};

} // namespace quarn
