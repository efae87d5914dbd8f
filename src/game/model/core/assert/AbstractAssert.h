#pragma once

#include "game/model/core/assert/AssertResultList.h"
#include "game/model/core/assert/AssertType.h"

#include <functional>

namespace quarn {

/// Base of the evaluators, one for each type of requirement. A subclass reads the record in `doAnalyze` and says
/// through `setAnalyst` what to compare and how.
class AbstractAssert : public Object {
public:
    using Assessor = std::function<Value()>;
    using Comparator = bool (*)(const Value& actual, const Value& expected);

    /// The orderings are false when either side is absent or no number.
    static bool assertLarger(const Value& actual, const Value& expected);
    static bool assertLargerOrEquals(const Value& actual, const Value& expected);
    static bool assertSmaller(const Value& actual, const Value& expected);
    static bool assertSmallerOrEquals(const Value& actual, const Value& expected);
    /// Against a number a flag counts as 1 or 0; null equals absent.
    static bool assertEquals(const Value& actual, const Value& expected);
    static bool assertNotEquals(const Value& actual, const Value& expected) { return !assertEquals(actual, expected); }
    static bool assertStrictlyEquals(const Value& actual, const Value& expected) { return actual == expected; }
    static bool assertNotStrictlyEquals(const Value& actual, const Value& expected) { return actual != expected; }
    static bool assertNull(const Value& actual, const Value& = nullptr) { return actual.isNothing(); }
    static bool assertNotNull(const Value& actual, const Value& = nullptr) { return !actual.isNothing(); }
    static bool assertTrue(const Value& actual, const Value& = true) { return assertEquals(actual, true); }
    static bool assertFalse(const Value& actual, const Value& = false) { return assertEquals(actual, false); }

    explicit AbstractAssert(std::string_view typeID)
        : m_typeID(typeID)
    {}

    const std::string& getTypeID() const { return m_typeID; }

    /// Evaluates one record and adds the outcome to the list, if there is one. A record for which `doAnalyze` sets no
    /// analyst is not met.
    bool doAssert(const AssertInfo& info, AssertResultList* result = nullptr);

protected:
    virtual void doAnalyze(const AssertInfo&) {}
    void setAnalyst(BasicObject* relatedObject, Assessor assessFunction, Comparator assertFunction, Value expectValue);

private:
    struct Analyst {
        Ref<BasicObject> relatedObject;
        Assessor assess;
        Comparator compare = nullptr;
        Value expectValue;
    };

    std::string m_typeID;
    Analyst m_analyst;
};

} // namespace quarn
