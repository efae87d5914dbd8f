#pragma once

#include "game/model/core/BasicObject.h"
#include "runtime/core/Error.h"

namespace quarn {

/// Why an action was refused before it reached the server. The message is what the player reads.
class TransactionError : public Error {
public:
    using Error::Error;

    std::string toString() const { return what(); }
};

/// Something that the action needs is missing.
class NoneError : public TransactionError {
public:
    /// A mission without units.
    static constexpr int NO_FLEET = 0;
    /// An order of no units. It has no message: the ordering screen refuses such an amount in its own words.
    static constexpr int NO_AMOUNT = 6;

    explicit NoneError(int typeID);

    int getTypeID() const { return m_typeID; }

private:
    int m_typeID;
};

/// A mission has no target, or its own start as the target.
class LocationError : public TransactionError {
public:
    LocationError();
};

/// The requirements of a facility are not met.
class AssertError : public TransactionError {
public:
    explicit AssertError(BasicObject* releatedObject);

    BasicObject* getReleatedObject() const { return m_releatedObject; }

private:
    Ref<BasicObject> m_releatedObject;
};

} // namespace quarn
