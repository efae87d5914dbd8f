#pragma once

#include "framework/easymvc/Proxy.h"
#include "runtime/core/Value.h"

#include <functional>

namespace quarn {

class BasicObject;
class Transaction;

/// What the thirteen proxies share: the way from a remote call to its one notification.
///
/// Each proxy lists its notification names in pairs. A comment gives the type of the success's body; without one it has
/// no body. A failure's body is a `Value` (the answer, the fault or the queue's text) or an `Error` (a local refusal):
/// show it with `Notification::bodyText()`. Pages are counted from 1.
class RemoteProxy : public Proxy {
protected:
    /// What is loaded again after a success. The notification waits for that, except with the last three.
    enum class Reload {
        None,
        Full,
        Refresh,
        Bag,
        RefreshThenBag,
        StartFull,
        StartRefresh,
        /// The refresh starts after the notification.
        StartRefreshLast,
    };

    struct Outcome {
        std::string_view success;
        std::string_view failure;
        Reload reload = Reload::None;
        /// An answer that fails the test reloads too, before the failure goes out.
        bool reloadsOnRefusal = false;
    };

    using ResultTest = std::function<bool(const Value& answer)>;
    /// Takes an answer that has passed the test into the model, and gives the success's body.
    using Reader = std::function<Any(const Value& answer)>;

    /// Calls a method and announces the outcome. An undefined argument stands for something that the call needs and the
    /// model lacks, such as a current planet: the operation then fails at once.
    static void perform(std::string_view method, Value::Items args, ResultTest test, Outcome outcome, Reader read = {});

    /// Asks the transaction whether it may be sent, and announces a refusal.
    static bool isAllowed(const Transaction& transaction, std::string_view failure);

    // Readers.
    static Any withTrue(const Value&) { return true; }
    static Any withAnswer(const Value& answer) { return answer; }
    static Any withText(const Value& answer) { return answer.text(); }

    // Arguments: the commander's name, and the current planet's place as one text or as three numbers. Each is
    // undefined while there is none (before the first snapshot, after a logout).
    static Value commander();
    static Value here();
    static Value hereX();
    static Value hereY();
    static Value hereZ();
    /// Undefined for no record.
    static Value idOf(const BasicObject* record);

private:
    static void announce(std::string_view name, const Any& body, Reload reload);
};

} // namespace quarn
