/*
 * Evaluates one requirement record at a time. `doAssert` lets the subclass describe the check
 * through `setAnalyst`, then fetches the actual value, compares it with the expected one and
 * records the outcome. The analyst lives in a member only between those two steps.
 */
#include "game/model/core/assert/AbstractAssert.h"

namespace quarn {

bool AbstractAssert::assertLarger(const Value& actual, const Value& expected)
{
    // A side that yields no number becomes NaN, and every ordering against NaN is false.
    return actual.number(NaN) > expected.number(NaN);
}

bool AbstractAssert::assertLargerOrEquals(const Value& actual, const Value& expected)
{
    return actual.number(NaN) >= expected.number(NaN);
}

bool AbstractAssert::assertSmaller(const Value& actual, const Value& expected)
{
    return actual.number(NaN) < expected.number(NaN);
}

bool AbstractAssert::assertSmallerOrEquals(const Value& actual, const Value& expected)
{
    return actual.number(NaN) <= expected.number(NaN);
}

bool AbstractAssert::assertEquals(const Value& actual, const Value& expected)
{
    if (actual.isNothing() || expected.isNothing())
        return actual.isNothing() && expected.isNothing();
    if (actual.kind() == expected.kind())
        return actual == expected;
    // Kinds differ here, so true against 1 compares 1 with 1 and is equal.
    return actual.number(NaN) == expected.number(NaN);
}

bool AbstractAssert::doAssert(const AssertInfo& info, AssertResultList* result)
{
    doAnalyze(info);
    // Emptying the member keeps a record without an analyst from being judged by the previous
    // record's.
    const Analyst analyst = std::exchange(m_analyst, {});
    const Value actual = analyst.assess ? analyst.assess() : Value();
    const bool success = analyst.compare && analyst.compare(actual, analyst.expectValue);
    if (result)
        result->addResult(m_typeID, analyst.relatedObject, actual, analyst.expectValue, success);
    return success;
}

void AbstractAssert::setAnalyst(BasicObject* relatedObject, Assessor assessFunction, Comparator assertFunction,
                                Value expectValue)
{
    m_analyst = {relatedObject, std::move(assessFunction), assertFunction, std::move(expectValue)};
}

} // namespace quarn
