/*
 * Turns a remote call into one success or failure notification. `perform` sends the call through
 * `Service`, tests the answer, lets the reader store it and hands the body to `announce`, which
 * sets the order of notification and reload. The argument helpers give an undefined value when the
 * model lacks what is asked for, and `perform` then fails without sending anything.
 */
#include "game/model/RemoteProxy.h"

#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/Service.h"
#include "game/model/StarProxy.h"
#include "game/model/core/transaction/Transaction.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace quarn {

namespace {

// `std::invoke` accepts a pointer to a member function, so one helper serves the text form and the
// three coordinates.
template<class Getter>
Value ofCurrentLocation(Getter get)
{
    const std::optional<Location> location = ProxyUtils::getCurrentLocation();
    return location ? Value(std::invoke(get, *location)) : Value();
}

} // namespace

void RemoteProxy::perform(std::string_view method, Value::Items args, ResultTest test, Outcome outcome, Reader read)
{
    if (std::ranges::any_of(args, &Value::isUndefined))
        return sendNotification(outcome.failure, Value());

    // The answer can come after `perform` has returned, so the lambda holds copies. The names in
    // `outcome` are copied only as views: the text behind them must outlive the call.
    const auto onResult = [test, outcome, read](const Value& answer) {
        // The reader runs while the arguments of `announce` are evaluated, so the model has taken
        // in the answer before a reload starts.
        if (test(answer))
            announce(outcome.success, read ? read(answer) : Any(), outcome.reload);
        else
            announce(outcome.failure, answer, outcome.reloadsOnRefusal ? outcome.reload : Reload::None);
    };
    const auto onFault = [outcome](const Value& fault) { sendNotification(outcome.failure, fault); };
    Service(onResult, onFault).doLoad(method, std::move(args));
}

void RemoteProxy::announce(std::string_view name, const Any& body, Reload reload)
{
    const auto notify = [name, body] { sendNotification(name, body); };
    Ref<MultiCommand> chain;
    switch (reload) {
    case Reload::None:
        return notify();
    case Reload::StartFull:
        ProxyUtils::doLogin();
        return notify();
    case Reload::StartRefresh:
        ProxyUtils::getRefresh();
        return notify();
    case Reload::StartRefreshLast:
        notify();
        return ProxyUtils::getRefresh();
    case Reload::Full:
        chain = ProxyUtils::getDoLoginCommand();
        break;
    case Reload::Refresh:
    case Reload::RefreshThenBag:
        chain = ProxyUtils::getRefreshCommand();
        break;
    case Reload::Bag:
        chain = make<MultiCommand>();
        break;
    }
    // For `RefreshThenBag` this step joins the refresh chain, so the parts load after the refresh
    // has completed; for `Bag` it is the first step.
    if (reload == Reload::Bag || reload == Reload::RefreshThenBag)
        chain->addCommand({Model::starProxy(), &StarProxy::getParts}, StarProxy::GETPARTSCOMPLETED);
    chain->addCommand(notify);
    chain->run();
}

bool RemoteProxy::isAllowed(const Transaction& transaction, std::string_view failure)
{
    try {
        return transaction.canTransaction();
    } catch (const Error& refusal) {
        sendNotification(failure, refusal);
        return false;
    }
}

Value RemoteProxy::commander()
{
    // Nobody is logged in: an answer that comes after a logout must not start a call in nobody's name.
    const std::string name = ProxyUtils::getGameID();
    return name.empty() ? Value() : Value(name);
}

Value RemoteProxy::here()
{
    return ofCurrentLocation(&Location::format);
}

Value RemoteProxy::hereX()
{
    return ofCurrentLocation(&Location::getX);
}

Value RemoteProxy::hereY()
{
    return ofCurrentLocation(&Location::getY);
}

Value RemoteProxy::hereZ()
{
    return ofCurrentLocation(&Location::getZ);
}

Value RemoteProxy::idOf(const BasicObject* record)
{
    return record ? Value(record->getID()) : Value();
}

} // namespace quarn
