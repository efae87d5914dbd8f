/*
 * Fixes the text of each refusal when the error is built, so `toString()` needs no lookup later.
 * The error for unmet requirements picks its text by the runtime type of the facility.
 */
#include "game/model/core/transaction/error/TransactionErrors.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"

namespace quarn {

namespace {

// A facility of none of these four types gets an empty message.
std::string unmetMessage(BasicObject* facility)
{
    if (as<Building>(facility))
        return LocaleManager::getString("AssertError.BUILDINGMESSAGE");
    if (as<Tech>(facility))
        return LocaleManager::getString("AssertError.TECHMESSAGE");
    if (as<Fleet>(facility))
        return LocaleManager::getString("AssertError.FLEETMESSAGE");
    if (as<Guard>(facility))
        return LocaleManager::getString("AssertError.GUARDMESSAGE");
    return {};
}

} // namespace

// Only `NO_FLEET` (0) has a text. With `NO_AMOUNT` (6) the message is empty, and `getTypeID()`
// tells what was missing.
NoneError::NoneError(int typeID)
    : TransactionError(typeID == NO_FLEET ? LocaleManager::getString("NoneError.NOFLEET") : "")
    , m_typeID(typeID)
{}

LocationError::LocationError()
    : TransactionError(LocaleManager::getString("LocationError.MESSAGE"))
{}

AssertError::AssertError(BasicObject* releatedObject)
    : TransactionError(unmetMessage(releatedObject))
    , m_releatedObject(releatedObject)
{}

} // namespace quarn
