#pragma once

#include "game/model/core/assert/AssertResult.h"

#include <initializer_list>
#include <vector>

namespace quarn {

/// Requirement type ids, as in `isSuccess({AssertType::BUILDING, AssertType::TECH})`.
using AssertTypes = std::initializer_list<std::string_view>;

/// The outcomes of all the requirements of one facility.
class AssertResultList : public Object {
public:
    void addResult(std::string_view assertTypeID, BasicObject* relatedObject, Value actualValue, Value expectValue,
                   bool success);

    /// The outcomes of the given types, type by type, or of all types when none is given.
    std::vector<Ref<AssertResult>> getResult(AssertTypes types = {}) const;
    /// Whether all of `getResult(types)` succeeded.
    bool isSuccess(AssertTypes types = {}) const;
    bool isSuccessExcept(AssertTypes types = {}) const;

    Ref<AssertResultList> clone() const;

private:
    /// Those of one type stand together, in the order they were added.
    std::vector<Ref<AssertResult>> m_results;
};

} // namespace quarn
