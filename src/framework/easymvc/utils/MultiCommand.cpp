/*
 * Runs queued callbacks one after another. The step in progress stays at the head of the list
 * until it is done: a step without names is popped at once and the next is started by a timer,
 * while a step with names is popped by the notification that ends it. `m_self` marks the chain as
 * running and keeps it alive between steps.
 */
#include "framework/easymvc/utils/MultiCommand.h"

#include "framework/easymvc/Sender.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr int StepDelay = 5;

} // namespace

void MultiCommand::addCommand(const Callback<>& command, std::string_view onResult, std::string_view onFault)
{
    if (isRunning())
        return;
    Command& step = m_list.emplace_back(Command{command});
    for (const std::string_view name : {onResult, onFault}) {
        if (!name.empty())
            step.awaited.emplace_back(name);
    }
}

void MultiCommand::removeCommand(const Callback<>& command)
{
    const auto found = std::ranges::find(m_list, command, &Command::command);
    if (!isRunning() && found != m_list.end())
        m_list.erase(found);
}

void MultiCommand::run()
{
    if (isRunning())
        return;
    m_self = this;
    runHead();
}

void MultiCommand::destroy()
{
    // Taking the reference into a local ends the running state at once, yet keeps the object alive
    // until the last line.
    const Ref<MultiCommand> self = std::move(m_self);
    Loop::cancel(m_timeoutID);
    // This reads the awaited names from the head of the list, so it must come before the list is
    // cleared.
    stopWaiting();
    m_list.clear();
}

void MultiCommand::runHead()
{
    if (m_list.empty())
        return destroy();

    // The callback may call `destroy`, which gives up `m_self`; this reference keeps the members
    // readable afterwards.
    const Ref<MultiCommand> self = this;
    const int step = m_step;
    m_list.front().command();
    if (step != m_step)
        return; // the step destroyed its own chain

    if (m_list.front().awaited.empty()) {
        m_list.pop_front();
        m_timeoutID = Loop::after(StepDelay, {this, &MultiCommand::runHead});
    } else {
        waitForHead();
    }
}

void MultiCommand::waitForHead()
{
    const auto advance = [this, step = m_step] {
        if (step != m_step)
            return;
        // Whichever name arrives first removes the waiter from both, and the new step number makes
        // a late call return above.
        stopWaiting();
        m_list.pop_front();
        runHead();
    };
    m_waiter = {this, advance};
    for (const std::string& name : m_list.front().awaited)
        Sender::getInstance().addNotification(name, m_waiter);
}

void MultiCommand::stopWaiting()
{
    ++m_step;
    if (!m_waiter)
        return;
    for (const std::string& name : m_list.front().awaited)
        Sender::getInstance().removeNotification(name, m_waiter);
    m_waiter = nullptr;
}

} // namespace quarn
