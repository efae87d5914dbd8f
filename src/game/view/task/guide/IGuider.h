#pragma once

#include "runtime/core/Object.h"

namespace quarn {

class Task;

/// Leads the player through the screens that one tutorial task needs. It never reports success: the server's task state
/// decides when the task is over.
class IGuider : public Object {
public:
    virtual void start(Task* task) = 0;
    /// Leaves the present step and blanks the pointer.
    virtual void stop() = 0;
    /// Ends the guide for good. A second call changes nothing.
    virtual void destroy() = 0;
};

} // namespace quarn
