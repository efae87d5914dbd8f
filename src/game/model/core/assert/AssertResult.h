#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// The outcome of one requirement. It never changes.
class AssertResult : public Object {
public:
    explicit AssertResult(std::string_view assertTypeID = {}, BasicObject* relatedObject = nullptr,
                          Value actualValue = nullptr, Value expectValue = nullptr, bool success = false)
        : m_assertTypeID(assertTypeID)
        , m_relatedObject(relatedObject)
        , m_expectValue(std::move(expectValue))
        , m_actualValue(std::move(actualValue))
        , m_success(success)
    {}

    const std::string& getAssertTypeID() const { return m_assertTypeID; }
    /// What the requirement is about: a resource, a building, a technology, the planet or the commander.
    BasicObject* getRelatedObject() const { return m_relatedObject; }
    const Value& getExpectValue() const { return m_expectValue; }
    const Value& getActualValue() const { return m_actualValue; }
    bool isSuccess() const { return m_success; }

private:
    std::string m_assertTypeID;
    Ref<BasicObject> m_relatedObject;
    Value m_expectValue;
    Value m_actualValue;
    bool m_success = false;
};

} // namespace quarn
