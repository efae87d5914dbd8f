/*
 * Collects requirement outcomes, kept grouped by type, and answers whether all, some or all but
 * some types succeeded.
 */
#include "game/model/core/assert/AssertResultList.h"

#include <algorithm>

namespace quarn {

void AssertResultList::addResult(std::string_view assertTypeID, BasicObject* relatedObject, Value actualValue,
                                 Value expectValue, bool success)
{
    // Searching backwards finds the type's last outcome, and `base()` points just past it. With
    // types A, A, B, a new A goes in at index 2, before B; a type not seen yet goes to the end.
    const auto last =
        std::ranges::find(m_results.rbegin(), m_results.rend(), assertTypeID, &AssertResult::getAssertTypeID);
    m_results.insert(
        last == m_results.rend() ? m_results.end() : last.base(),
        make<AssertResult>(assertTypeID, relatedObject, std::move(actualValue), std::move(expectValue), success));
}

std::vector<Ref<AssertResult>> AssertResultList::getResult(AssertTypes types) const
{
    if (types.size() == 0)
        return m_results;
    std::vector<Ref<AssertResult>> results;
    // The order follows `types`, not the list, and a type named twice yields its outcomes twice.
    for (const std::string_view type : types) {
        for (const Ref<AssertResult>& result : m_results) {
            if (result->getAssertTypeID() == type)
                results.push_back(result);
        }
    }
    return results;
}

bool AssertResultList::isSuccess(AssertTypes types) const
{
    // True when nothing matches, so a type without any outcome counts as met.
    return std::ranges::all_of(getResult(types), &AssertResult::isSuccess);
}

bool AssertResultList::isSuccessExcept(AssertTypes types) const
{
    return std::ranges::all_of(m_results, [&](const AssertResult* result) {
        return result->isSuccess() || std::ranges::count(types, result->getAssertTypeID()) > 0;
    });
}

Ref<AssertResultList> AssertResultList::clone() const
{
    auto copy = make<AssertResultList>();
    // Copies the references only; the outcomes are shared, which is fine as they never change,
    // while later additions stay separate.
    copy->m_results = m_results;
    return copy;
}

} // namespace quarn
